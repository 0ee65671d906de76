// Test helpers of the preprocessor: a compact token form, a recording macro callback
// handler and fresh temporary directories.
#ifndef HDLX2_TESTS_PREPROC_HELPERS_H
#define HDLX2_TESTS_PREPROC_HELPERS_H

#include <string>
#include <vector>

#include "lex_helpers.h"
#include "veri_file.h"

// Identifiers and numbers as their values, strings in double quotes, every other token by
// its parser name; blank-separated.
std::string CompactTokens(const LexResult &result);
// The messages that carry the text.
std::vector<std::string> MessagesWith(const LexResult &result, const std::string &text);

// Records every event as one line, e.g. "ref A args=- cond=1 eval=1 line=3".
class MacroRecorder : public MacroCallBackHandler {
public:
    MacroRecorder();
    ~MacroRecorder() override;
    void MacroDefined(const char *name, const char *value, const char *formals, LineFileWord location) override;
    void MacroUndefined(const char *name, LineFileWord location) override;
    void MacroReferenced(const char *name, const char *arguments, unsigned in_conditional, unsigned evaluated,
                         LineFileWord location) override;
    void DirectiveSeen(const char *name, unsigned active, LineFileWord location) override;
    std::vector<std::string> events;
};

// A new empty directory under the test temp directory; its path without a final '/'.
std::string FreshTempDir(const std::string &name);
// Writes a file at the path.
void WriteFileAt(const std::string &path, const std::string &text);

#endif
