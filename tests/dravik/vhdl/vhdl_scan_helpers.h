// Test helpers of the VHDL scanner: scan a text written to a file of the test's own directory
// and collect its tokens (code, value, location) and the messages reported on the way.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "dravik/util/message_recorder.h"

struct ScannedToken {
    int code;
    std::string value;  // a string value, the decimal integer, or the real printed with %.17g
    int first_line, first_column, last_line, last_column;
};

struct ScanResult {
    std::vector<ScannedToken> tokens;
    std::vector<RecordedMessage> messages;
    unsigned ok = 0;  // what vhdl_file::ScanTokens answered
};

// A new file of the test's temporary directory holding the text.
std::string WriteScanFile(const std::string &name, const std::string &text);
// Scans the text as a file of the library under the dialect (vhdl_file numbering).
ScanResult Scan(const std::string &text, int dialect = 3, const char *library = "work");
// "CODE VALUE" of each token, blank-separated.
std::string Codes(const ScanResult &result);
// Writes the text to a file of the test's directory and analyses it into the library under the
// dialect; answers what vhdl_file::Analyze answered.
unsigned AnalyzeText(const std::string &name, const std::string &text, int dialect = 3, const char *library = "work");
// "LINE ID" of every warning and error recorded, one a line.
std::string FindingLines();
// "ID text" of each message, one a line.
std::string MessageLines(const std::vector<RecordedMessage> &messages);
// Runs the work on a thread of the stack size.
void OnStackOf(size_t bytes, const std::function<void()> &work);
