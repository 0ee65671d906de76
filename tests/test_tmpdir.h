// Temporary files of tests. Everything a test writes lies below the test temporary directory
// (TEST_TMPDIR, which testing::TempDir() answers; the test command makes it private and empty),
// in a directory of its own, so that no test can read a file an earlier run or another test left.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

namespace hdlx2_test {

// The test temporary directory, without a trailing '/'.
inline std::string TempRoot()
{
    std::string root = ::testing::TempDir();
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    return root;
}

// A new, empty directory below the test temporary directory ("" when it cannot be made).
inline std::string MakeTempDir(const std::string &stem)
{
    std::string pattern = TempRoot() + "/" + stem + "_XXXXXX";
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// Removes a directory made by MakeTempDir with everything in it, unless HDLX2_KEEP_TEST_FILES
// asks to keep the files for inspection. False when the removal failed.
inline bool RemoveTempDir(const std::string &path)
{
    if (path.empty() || getenv("HDLX2_KEEP_TEST_FILES")) return true;
    std::string command = "rm -rf '" + path + "'";
    return system(command.c_str()) == 0;
}

// A private directory of this test process, made on first use: files written under their own
// names there never meet files of another process or of an earlier run.
inline const std::string &ProcessTempDir()
{
    struct Owned {
        std::string path = MakeTempDir(std::string("proc") + std::to_string(getpid()));
        ~Owned() { RemoveTempDir(path); }
    };
    static const Owned dir;
    return dir.path;
}

}  // namespace hdlx2_test
