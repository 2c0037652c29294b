# Runs right-triangle-solve (path in SOLVE) as a teacher's script would and
# checks its output and exit codes.

function(expect_run expected_code expected_out)
  execute_process(COMMAND ${SOLVE} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL expected_code)
    message(FATAL_ERROR "right-triangle-solve ${ARGN}: exit ${code}, expected ${expected_code}\n${err}")
  endif()
  if(NOT "${expected_out}" STREQUAL "" AND NOT out STREQUAL expected_out)
    message(FATAL_ERROR "right-triangle-solve ${ARGN}: printed\n${out}\nexpected\n${expected_out}")
  endif()
endfunction()

expect_run(0 "a\t6.0000000\nb\t8.0000001\nc\t10.0000000\nhc\t4.8000000\na1\t3.5999999\nb1\t6.4000000\n"
           c,hc 10 4.8)
expect_run(0 "a\t3.0000000\nb\t4.0000000\nc\t5.0000000\nhc\t2.4000000\na1\t1.8000000\nb1\t3.2000000\n"
           0 3 4)
# The last row, by its text and by its index.
expect_run(0 "a\t3.0000000\nb\t4.0000000\nc\t5.0000000\nhc\t2.4000000\na1\t1.8000000\nb1\t3.2000000\n"
           a1,b1 1.8 3.2)
expect_run(0 "a\t3.0000000\nb\t4.0000000\nc\t5.0000000\nhc\t2.4000000\na1\t1.8000000\nb1\t3.2000000\n"
           14 1.8 3.2)
expect_run(64 "" a1,b1,c 1.8 3.2)
expect_run(64 "" 15 1.8 3.2)
expect_run(1 "" a,b abc 4)
expect_run(1 "" a,b -2 4)
expect_run(2 "" a,c 5 3)
expect_run(64 "" b,a 3 4)
expect_run(64 "" a,b 3)
expect_run(64 "")
expect_run(0 "" --help)

# --steps prints the solution after the six lines, with the same exit codes.
execute_process(COMMAND ${SOLVE} --steps hc,a1 2.4 1.8 RESULT_VARIABLE code OUTPUT_VARIABLE out)
string(FIND "${out}" "a\t3.0000000\nb\t4.0000000\nc\t5.0000000\nhc\t2.4000000\na1\t1.8000000\nb1\t3.2000000\n\nРешение\nДадено: hc = 2.4; a1 = 1.8\n" at)
if(NOT code EQUAL 0 OR NOT at EQUAL 0 OR NOT out MATCHES "   b = 4.0000000\nПроверка:\n")
  message(FATAL_ERROR "--steps hc,a1 2.4 1.8: exit ${code}, printed\n${out}")
endif()
execute_process(COMMAND ${SOLVE} --steps a,c 5 3 RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_QUIET)
if(NOT code EQUAL 2 OR NOT out MATCHES "Тук пресмятането спира: под корена се получава отрицателно число")
  message(FATAL_ERROR "--steps a,c 5 3: exit ${code}, printed\n${out}")
endif()
execute_process(COMMAND ${SOLVE} --steps a,b 3 -2 RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_QUIET)
if(NOT code EQUAL 1 OR NOT out MATCHES "Дадената стойност на b")
  message(FATAL_ERROR "--steps a,b 3 -2: exit ${code}, printed\n${out}")
endif()
# A zero length is no triangle, but the boxes are written: exit 0 as without
# --steps, and the solution says so.
execute_process(COMMAND ${SOLVE} --steps a,c 5 5 RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_QUIET)
if(NOT code EQUAL 0 OR NOT out MATCHES "b\t0.0000000" OR NOT out MATCHES "триъгълникът се изражда в отсечка")
  message(FATAL_ERROR "--steps a,c 5 5: exit ${code}, printed\n${out}")
endif()
expect_run(64 "" --steps a,b 3)
expect_run(64 "" --steps)
execute_process(COMMAND ${SOLVE} --help OUTPUT_VARIABLE out)
if(NOT out MATCHES "--steps")
  message(FATAL_ERROR "--help does not name --steps")
endif()

file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/batch_in.txt "a,b\t3\t4\nnonsense\nc,b1\t5\t6\na,b\t0\t4\na1,b1\t1.8\t3.2\n14\t1.8\t3.2")
execute_process(COMMAND ${SOLVE} --batch INPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/batch_in.txt
                RESULT_VARIABLE code OUTPUT_VARIABLE out)
set(expected "3.0000000\t4.0000000\t5.0000000\t2.4000000\t1.8000000\t3.2000000\nerror:request\nerror:invalid\nunchanged\n3.0000000\t4.0000000\t5.0000000\t2.4000000\t1.8000000\t3.2000000\n3.0000000\t4.0000000\t5.0000000\t2.4000000\t1.8000000\t3.2000000\n")
if(NOT code EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "--batch: exit ${code}, printed\n${out}\nexpected\n${expected}")
endif()

# An input far larger than one read (7,000 lines, about 130 KiB, with a line
# that is no request every tenth) is answered line for line, in order.
string(REPEAT "a,b\t3\t4\nc,hc\t10\t4.8\na,c\t5\t3\na,b\t0\t4\nb,b1\t4\t3.2\n9\t10\t4.8\nhc,a1\t2.4\t1.8\nc,b1\t5\t6\na1,b1\t1.8\t3.2\nnonsense\n" 700 big_in)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/batch_big_in.txt "${big_in}")
execute_process(COMMAND ${SOLVE} --batch INPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/batch_big_in.txt
                RESULT_VARIABLE code OUTPUT_VARIABLE out)
set(k345 "3.0000000\t4.0000000\t5.0000000\t2.4000000\t1.8000000\t3.2000000\n")
set(k_c_hc "6.0000000\t8.0000001\t10.0000000\t4.8000000\t3.5999999\t6.4000000\n")
set(k_b_b1 "2.9999997\t4.0000000\t4.9999998\t2.3999998\t1.7999997\t3.2000000\n")
string(REPEAT "${k345}${k_c_hc}error:invalid\nunchanged\n${k_b_b1}${k_c_hc}${k345}error:invalid\n${k345}error:request\n" 700 expected)
if(NOT code EQUAL 0 OR NOT out STREQUAL expected)
  string(LENGTH "${out}" got)
  string(LENGTH "${expected}" wanted)
  message(FATAL_ERROR "--batch of 7,000 lines: exit ${code}, ${got} bytes printed, ${wanted} expected")
endif()

# --practice: a code's set, options that make another set (and code), and a
# code that is no code, which gets a message and a fresh set.
execute_process(COMMAND ${SOLVE} --practice 9SVZUC2P RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT err STREQUAL ""
   OR NOT out MATCHES "^Упражнение 9SVZUC2P: 3 задачи, двойки a,c; c,hc, с десетични дадени числа\n"
   OR NOT out MATCHES "\n1\\. Дадено: a = 43\\.2; c = 45\\. Намерете b, hc, a1, b1\\.\n"
   OR NOT out MATCHES "\nОтговори \\(9SVZUC2P\\)\n1\\. a = 43\\.2000000; b = 12\\.6000000;")
  message(FATAL_ERROR "--practice 9SVZUC2P: exit ${code}, printed\n${out}${err}")
endif()
# A code of before the check character opens its set, with a note; the
# same set by any way of typing its code; a mistyped code is named.
function(expect_practice_note typed expected_code expected_err)
  execute_process(COMMAND ${SOLVE} --practice ${typed} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL expected_code OR NOT err STREQUAL expected_err
     OR (expected_code EQUAL 0 AND NOT out MATCHES "^Упражнение 9SVZUC2P: "))
    message(FATAL_ERROR "--practice ${typed}: exit ${code}, printed\n${out}\nand on standard error\n${err}")
  endif()
endfunction()
expect_practice_note(9SVZUC 0 "Кодът е от по-старите, без знак за проверка: програмата не може да провери дали е преписан вярно. Наборът има вече код 9SVZUC2P.\n")
expect_practice_note("9svz-uc2p" 0 "")
expect_practice_note("9SVZUС2Р" 0 "")  # С and Р typed on a Bulgarian keyboard
set(new_set "Ето нов набор задачи.\n")
set(mistyped "Кодът е преписан грешно: знак е сбъркан или два знака са разменени.")
expect_practice_note(9SVZUC2X 1 "„9SVZUC2X“ не е код на упражнение. ${mistyped} ${new_set}")
expect_practice_note(S9VZUC2P 1 "„S9VZUC2P“ не е код на упражнение. ${mistyped} ${new_set}")
expect_practice_note(9SVZUCP2 1 "„9SVZUCP2“ не е код на упражнение. ${mistyped} ${new_set}")
expect_practice_note(9SVZU 1 "„9SVZU“ не е код на упражнение. Кодът на упражнение е от осем знака (по-старите са от шест или седем), а тук са 5. ${new_set}")
expect_practice_note(9SVZUC2P. 1 "„9SVZUC2P.“ не е код на упражнение. Знакът „.“ не е от кода: в него има само цифрите 2–9 и буквите A–Z без I и O. ${new_set}")
execute_process(COMMAND ${SOLVE} --practice 9svzuc --count 10 RESULT_VARIABLE code OUTPUT_VARIABLE out)
if(NOT code EQUAL 0 OR out MATCHES "9SVZUC" OR NOT out MATCHES ": 10 задачи, двойки a,c; c,hc, с десетични дадени числа\n"
   OR NOT out MATCHES "\n1\\. Дадено: a = 43\\.2; c = 45\\.")
  message(FATAL_ERROR "--practice 9svzuc --count 10: exit ${code}, printed\n${out}")
endif()
execute_process(COMMAND ${SOLVE} --practice new --pairs c,hc --easy RESULT_VARIABLE code OUTPUT_VARIABLE out)
if(NOT code EQUAL 0 OR NOT out MATCHES "^Нов код: [2-9A-HJ-NP-Z][2-9A-HJ-NP-Z][2-9A-HJ-NP-Z][2-9A-HJ-NP-Z][2-9A-HJ-NP-Z][2-9A-HJ-NP-Z]2[2-9A-HJ-NP-Z]\n\n"
   OR NOT out MATCHES ": 6 задачи, двойки c,hc, с цели дадени числа\n")
  message(FATAL_ERROR "--practice new: exit ${code}, printed\n${out}")
endif()
execute_process(COMMAND ${SOLVE} --practice 0O1Il2 RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 1 OR NOT err MATCHES "„0O1Il2“ не е код на упражнение" OR NOT out MATCHES "^Нов код: ")
  message(FATAL_ERROR "--practice 0O1Il2: exit ${code}, printed\n${out}${err}")
endif()
expect_run(64 "" --practice)
expect_run(64 "" --practice new --count 17)
expect_run(64 "" --practice new --count 0)
expect_run(64 "" --practice new --pairs a,a)
expect_run(64 "" --practice new --colour)

# --exact adds the school's exact form before each box text, empty where
# there is no short one; the exit codes stay those of the plain call.
expect_run(0 "a\t5\t5.0000000\nb\t12\t12.0000000\nc\t13\t13.0000000\nhc\t60/13\t4.6153846\na1\t25/13\t1.9230769\nb1\t144/13\t11.0769200\n"
           --exact a,c 5 13)
expect_run(0 "a\t2√5\t4.4721360\nb\t4√5\t8.9442719\nc\t10\t10.0000000\nhc\t4\t4.0000000\na1\t2\t2.0000000\nb1\t8\t8.0000000\n"
           --exact c,hc 10 4)
expect_run(0 "a\t1\t1.0000000\nb\t\t1.2720196\nc\t(1 + √5)/2\t1.6180340\nhc\t\t0.7861514\na1\t(√5 − 1)/2\t0.6180340\nb1\t1\t1.0000000\n"
           --exact a,b1 1 1)
expect_run(2 "" --exact a,c 5 3)
expect_run(1 "" --exact a,b 0 4)
expect_run(64 "" --exact a,b 3)

# --check marks a task's four answers as the page does: one line a box, the
# mistake's tag and sentence, then the summary; exit 0 whatever the marks.
expect_run(0 "a\tright\t-\t-\nb\tright\t-\tопростено: 6√13\na1\twrong\tother-root\tТова е другият корен на квадратното уравнение: b1 е по-големият корен, a1 — по-малкият.\nb1\tempty\t-\t-\nВерни: 2 от 4. a: вярно; b: вярно; a1: грешно; b1: не е попълнено.\n"
           --check 9SVZUC 2 4√13 √468 18 -)
expect_run(0 "b\tright\t-\t-\nhc\twrong\taltitude-without-c\tИзглежда сте използвали hc = a·b. Произведението на катетите се дели на хипотенузата: hc = a·b/c.\na1\tnot-number\t-\tДеление на нула няма стойност.\nb1\tnot-positive\t-\t-\nВерни: 1 от 4. b: вярно; hc: грешно; a1: не е число; b1: дължината е положително число.\n"
           --check 9SVZUC 3 4.14 11.6 1/0 -3)
expect_run(0 "" --check 9SVZUC 4 - - - -)  # the retry of task 1
expect_run(0 "" --check 9SVZUC 1 - - - - --no-triangle)
# --hint gives the rungs of „Подсказка“: the relation's name, its formula
# and the length's, the equation first where a quadratic gives the length.
expect_run(0 "b: Питагорова теорема\n" --hint 9SVZUC2P 1 1)
expect_run(0 "c² = a² + b², b = √(c² − a²)\n" --hint 9SVZUC2P 1 2)
expect_run(0 "От hc² = a1·b1 и a1 = c − b1 следва hc² = (c − b1)·b1, т.е. квадратното уравнение b1² − c·b1 + hc² = 0:\n"
           --hint 9SVZUC2P 2 2)
expect_run(0 "b1 = (c + √(c² − 4·hc²))/2\n" --hint 9SVZUC2P 2 3)
expect_run(1 "" --hint 9SVZUC2P 1 99)
expect_run(1 "" --hint 9SVZUC2P 99)
# The refusal names what the set has not: the task, or the task's rung.
foreach(case "99 2|Наборът 9SVZUC2P няма задача 99: задачите са от 1 до 3.\n"
             "0|Наборът 9SVZUC2P няма задача 0: задачите са от 1 до 3.\n"
             "3 99|Задача 3 от набора 9SVZUC2P няма подсказка 99.\n")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 numbers)
  list(GET parts 1 expected)
  separate_arguments(numbers)
  execute_process(COMMAND ${SOLVE} --hint 9SVZUC2P ${numbers} RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT code EQUAL 1 OR NOT err STREQUAL expected)
    message(FATAL_ERROR "--hint 9SVZUC2P ${numbers}: exit ${code}, said\n${err}")
  endif()
endforeach()
expect_run(64 "" --hint 9SVZUC2P 1 0)
expect_run(64 "" --hint 9SVZUC2P x)
expect_run(64 "" --hint 9SVZUC2P)
execute_process(COMMAND ${SOLVE} --hint 9SVZUC2P 1 RESULT_VARIABLE code OUTPUT_VARIABLE out)
string(REGEX MATCHALL "\n" rungs "${out}")
list(LENGTH rungs count)
if(NOT code EQUAL 0 OR NOT count EQUAL 16 OR NOT out MATCHES "^b: Питагорова теорема\nc² = a² \\+ b², b = ")
  message(FATAL_ERROR "--hint 9SVZUC2P 1: exit ${code}, ${count} rungs\n${out}")
endif()
expect_run(1 "" --check 9SVZUC 7 - - - -)
expect_run(1 "" --check 9SVZUC x - - - -)
expect_run(1 "" --check 0O1Il2 1 - - - -)
expect_run(64 "" --check 9SVZUC 1 - - -)
expect_run(64 "" --check 9SVZUC 1 - - - - --colour)

# How a given value was read goes to standard error, where the lengths alone
# would hide it; the output and the exit code stay those of the plain call.
execute_process(COMMAND ${SOLVE} c,hc 10 4,8 RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out MATCHES "^a\t4.4721360\n" OR
   NOT err STREQUAL "Прочетено е само 4 от „4,8“: тук десетичният знак е точка.\n")
  message(FATAL_ERROR "c,hc 10 4,8: exit ${code}, printed\n${out}\nand on standard error\n${err}")
endif()
execute_process(COMMAND ${SOLVE} c,hc -10 4.8 RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 1 OR NOT out STREQUAL "" OR
   NOT err MATCHES "^Стойността на c \\(„-10“\\) не е положително число; нищо не е изчислено.\n")
  message(FATAL_ERROR "c,hc -10 4.8: exit ${code}, printed\n${out}\nand on standard error\n${err}")
endif()
execute_process(COMMAND ${SOLVE} a,b 3 4 RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "a,b 3 4: exit ${code}, and on standard error\n${err}")
endif()

# --practice --every-triangle: a seventh character, the set's tasks each with
# a triangle.
execute_process(COMMAND ${SOLVE} --practice 9SVZUC --every-triangle RESULT_VARIABLE code OUTPUT_VARIABLE out)
if(NOT code EQUAL 0 OR NOT out MATCHES "^Упражнение 9SVZUC39: 3 задачи, двойки a,c; c,hc, с десетични дадени числа, всяка с триъгълник\n")
  message(FATAL_ERROR "--practice 9SVZUC --every-triangle: exit ${code}, printed\n${out}")
endif()
expect_run(0 "" --practice 9SVZUC3)

# --result-code gives the code that the page gives; --results reads it back
# from a class's lines, and names on standard error what it leaves out.
expect_run(0 "9SVZUC4-2BYE-KW\n" --result-code 9SVZUC alone,hints:other-root,none:no-root)
expect_run(0 "9SVZUC4-2222-C3\n" --result-code 9svzuc alone,alone,alone)
expect_run(64 "" --result-code 9SVZUC alone,alone)
expect_run(64 "" --result-code 9SVZUC alone,alone,alone:no-root)
expect_run(64 "" --result-code 9SVZUC alone,alone,sometimes)
expect_run(64 "" --result-code 9SVZUC alone,alone,none:nonsense)
expect_run(64 "" --result-code 9SVZUC alone,alone,mistakes:-)
expect_run(64 "" --result-code 9SVZUC alone,alone,mistakes:)
expect_run(64 "" --result-code 9SVZUC)
expect_run(1 "" --result-code 0O1Il2 alone)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/class_in.txt
     "Иван Петров 9SVZUC-2BYE-YG\n\nМария\t9svzuc-2222 7m\nГеорги 9SVZUC-2BYE-GY\nбез код\n")
execute_process(COMMAND ${SOLVE} --results 9SVZUC2P INPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/class_in.txt
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0
   OR NOT out STREQUAL "име\t1\t2\t3\nИван Петров\talone\thints:other-root\tnone:no-root\nМария\talone\talone\talone\n"
   OR NOT err STREQUAL "Ред 4 („Георги 9SVZUC-2BYE-GY“): Кодът е преписан грешно: знак е сбъркан или два знака са разменени.\nРед 5 („без код“) няма код.\n")
  message(FATAL_ERROR "--results 9SVZUC2P: exit ${code}, printed\n${out}\nand\n${err}")
endif()
expect_run(1 "" --results 0O1Il2)
expect_run(64 "" --results 9SVZUC2P --tsv)
# The class commands take an older code too, and say that it cannot be checked.
execute_process(COMMAND ${SOLVE} --result-code 9SVZUC alone,alone,alone RESULT_VARIABLE code OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out STREQUAL "9SVZUC4-2222-C3\n" OR NOT err MATCHES "^Кодът е от по-старите, без знак за проверка: .* 9SVZUC2P\\.\n$")
  message(FATAL_ERROR "--result-code 9SVZUC: exit ${code}, printed\n${out}\nand\n${err}")
endif()
expect_run(64 "" --results)

# A wrong call says how to call: the usage text on standard error.
foreach(call "--results" "--result-code;YZSW4Y" "--check;YZSW4Y")
  execute_process(COMMAND ${SOLVE} ${call} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 64 OR NOT out STREQUAL "" OR NOT err MATCHES "Употреба:\n  right-triangle-solve ДВОЙКА")
    message(FATAL_ERROR "${call}: exit ${code}, printed\n${out}\nand on standard error\n${err}")
  endif()
endforeach()
# An empty result after the last comma is no task's result.
execute_process(COMMAND ${SOLVE} --result-code YZSW4Y2N alone,alone,alone,alone,alone,alone,
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 64 OR NOT out STREQUAL "" OR NOT err MATCHES "^„“ не е резултат на задача")
  message(FATAL_ERROR "--result-code with a trailing comma: exit ${code}, printed\n${out}\nand\n${err}")
endif()
expect_run(0 "YZSW4Y4-2222-2222-X2\n" --result-code YZSW4Y alone,alone,alone,alone,alone,alone)

# Early rounding along the row's steps, every earlier step rounded: task 16
# of W4FWFS gives a = 23, b = 8; hc = a·b/c is 7,556…, but with c rounded to
# 24,4 first it is 7,54…, so 7,5 is early rounding, not a mistake.
execute_process(COMMAND ${SOLVE} --check W4FWFS 16 - 7.5 - - RESULT_VARIABLE code OUTPUT_VARIABLE out)
if(NOT code EQUAL 0 OR NOT out MATCHES "\nhc\tright\tearly-rounding\t")
  message(FATAL_ERROR "--check W4FWFS 16 - 7.5 - -: exit ${code}, printed\n${out}")
endif()

# --given: a triangle told by any two facts, each quantity with its exact
# form and seven decimals (the angles in degrees).
expect_run(0 "a\t3\t3.0000000\nb\t4\t4.0000000\nc\t5\t5.0000000\nhc\t2.4\t2.4000000\na1\t1.8\t1.8000000\nb1\t3.2\t3.2000000\nS\t6\t6.0000000\nP\t12\t12.0000000\nalpha\t\t36.8698976\nbeta\t\t53.1301024\nsin(alpha)\t0.6\t0.6000000\ncos(alpha)\t0.8\t0.8000000\ntg(alpha)\t0.75\t0.7500000\nsin(beta)\t0.8\t0.8000000\ncos(beta)\t0.6\t0.6000000\ntg(beta)\t4/3\t1.3333333\nr\t1\t1.0000000\nR\t2.5\t2.5000000\nmc\t2.5\t2.5000000\n"
           --given a:b=3:4 P=12)
expect_run(64 "" --given a=3)
expect_run(64 "" --given a=3 x=4)
expect_run(64 "" --given a=3 b=four)
expect_run(2 "" --given c=10 S=30)
expect_run(2 "" --given alpha=30 beta=60)
execute_process(COMMAND ${SOLVE} --given alpha=30 c=10 RESULT_VARIABLE code OUTPUT_VARIABLE out)
if(NOT code EQUAL 0 OR NOT out MATCHES "\nb\t5√3\t8.6602540\n" OR NOT out MATCHES "\nalpha\t30°\t30.0000000\n")
  message(FATAL_ERROR "--given alpha=30 c=10: exit ${code}, printed\n${out}")
endif()
# Two lengths with more digits than the fractions near the legs hold: the
# row's own exact lengths give a and b as typed.
execute_process(COMMAND ${SOLVE} --given a=1.2345678901234567 b=2.3456789012345678 RESULT_VARIABLE code
                OUTPUT_VARIABLE out)
if(NOT code EQUAL 0 OR NOT out MATCHES "^a\t1.2345678901234567\t1.2345679\nb\t2.3456789012345678\t2.3456789\n")
  message(FATAL_ERROR "--given with two long lengths: exit ${code}, printed\n${out}")
endif()
# Two triangles: two blocks with an empty line between them.
execute_process(COMMAND ${SOLVE} --given "a1-hc=-12*sqrt(34)/17" "b-a1=20-18*sqrt(34)/17"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out MATCHES "\nmc\t[^\n]*\n\na\t" OR NOT err MATCHES "два различни")
  message(FATAL_ERROR "--given with two triangles: exit ${code}, printed\n${out}${err}")
endif()
# --steps after the facts adds the worked solution after the quantities;
# anything else there, or more, is a usage error.
execute_process(COMMAND ${SOLVE} --given S=24 a=6 --steps RESULT_VARIABLE code OUTPUT_VARIABLE out)
if(NOT code EQUAL 0 OR NOT out MATCHES "\nmc\t5\t5.0000000\n\nРешение\nДадено: S = 24; a = 6\n"
   OR NOT out MATCHES "\n   b = 2S/a = 8\n")
  message(FATAL_ERROR "--given S=24 a=6 --steps: exit ${code}, printed\n${out}")
endif()
expect_run(64 "" --given S=24 a=6 --stepz)
expect_run(64 "" --given S=24 a=6 --steps --steps)
expect_run(64 "" --given --steps S=24 a=6)
# The mirror is named where the facts do not tell the legs apart.
execute_process(COMMAND ${SOLVE} --given c=10 hc=4 RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out MATCHES "^a\t2√5\t" OR NOT err MATCHES "разменени a и b")
  message(FATAL_ERROR "--given c=10 hc=4: exit ${code}, printed\n${out}${err}")
endif()
