#pragma once
// For fuzz targets that drive one whole client, kept across inputs: libFuzzer
// defaults that suit them, placed before the command line's own options (which
// win). Call from LLVMFuzzerInitialize.
//  - detect_leaks=0: the client holds memory from one input to the next by
//    design, so the per-input leak check would scan the heap on every input;
//    memory that really grows is still caught by -rss_limit_mb.
//  - entropic=0: a whole client reaches some ten thousand edges per input,
//    and the entropic schedule's per-edge bookkeeping costs many times the
//    input itself.

#include <vector>

namespace test_support {

inline void useWholeClientFuzzDefaults(int* argc, char*** argv) {
  static char leaks[] = "-detect_leaks=0";
  static char entropic[] = "-entropic=0";
  static std::vector<char*> args;
  args.assign(*argv, *argv + *argc);
  args.insert(args.begin() + (args.empty() ? 0 : 1), {leaks, entropic});
  *argc = static_cast<int>(args.size());
  args.push_back(nullptr);
  *argv = args.data();
}

}  // namespace test_support
