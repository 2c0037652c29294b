#pragma once

// The exhaustive tests try a share of their cases under the sanitizers,
// which run them some fifty times slower: the same code paths, fewer
// inputs. The ordinary build tries them all.
namespace rt::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kSanitizerShare = 10;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr int kSanitizerShare = 10;
#else
inline constexpr int kSanitizerShare = 1;
#endif
#else
inline constexpr int kSanitizerShare = 1;
#endif

// `count` cases, or the sanitizers' share of them.
constexpr int Exhaustive(int count) { return count / kSanitizerShare; }

}  // namespace rt::test
