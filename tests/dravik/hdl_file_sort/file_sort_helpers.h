// Test helpers of the source-file ordering: source texts served from memory through the
// ordering's stream callback, a fixture that resets the ordering and the message printer,
// and compact summaries of what a scan recorded.
#ifndef HDLX2_TESTS_FILE_SORT_HELPERS_H
#define HDLX2_TESTS_FILE_SORT_HELPERS_H

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hdl_file_sort.h"

// Serves text under path to the scanners (until the fixture ends).
void ServeFile(const std::string &path, const std::string &text);
// A stream over text that turns bad once the first read_count reads are done.
dravik_stream *NewFailingStream(const std::string &text, unsigned read_count);
void ServeFailingFile(const std::string &path, const std::string &text, unsigned good_reads);

// "kind:name" of every declared unit, blank-separated, in recorded order ("-" for none).
std::string Declares(const HdlFile *file);
// "lib.unit+flag..." of every dependency ("lib" alone for a whole library), blank-separated.
std::string Uses(const HdlFile *file);
// The paths of the registered files in their current order, blank-separated.
std::string Order();
// The last registered file, or null.
HdlFile *LastFile();
// Registers text served under name (mode 0: from the extension) and answers the record.
HdlFile *ScanText(const std::string &text, unsigned mode, const std::string &name = "t.sv",
                  const char *library = "work");
// "ID text" of every recorded message, one a line.
std::string Messages();
unsigned CountMessages(const std::string &id);

class FileSortTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// The same with a directory of its own below the test temporary directory, for files that
// must be on the disk (include files, library directories).
class FileSortDiskTest : public FileSortTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes text to name (below the directory, subdirectories made); answers the path.
    std::string Write(const std::string &name, const std::string &text);
    std::string Dir(const std::string &name) const { return _dir + "/" + name; }
    std::string _dir;
};

#endif
