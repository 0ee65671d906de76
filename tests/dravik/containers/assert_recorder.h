// Test helper: records the conditions of failed internal consistency checks instead of
// aborting, for the lifetime of one AssertRecorder.
#ifndef HDLX2_TEST_ASSERT_RECORDER_H
#define HDLX2_TEST_ASSERT_RECORDER_H

#include <string>
#include <vector>

#include "KernelAssert.h"

class AssertRecorder {
public:
    AssertRecorder() : _previous(SetKernelAssertHandler(&Record)) { Failed().clear(); }
    ~AssertRecorder() { SetKernelAssertHandler(_previous); }
    AssertRecorder(const AssertRecorder &) = delete;
    AssertRecorder &operator=(const AssertRecorder &) = delete;

    // Conditions of the checks that failed, in order.
    static std::vector<std::string> &Failed()
    {
        static std::vector<std::string> failed;
        return failed;
    }

private:
    static void Record(const char *condition, const char *, unsigned) { Failed().push_back(condition); }
    KernelAssertHandler _previous;
};

#endif
