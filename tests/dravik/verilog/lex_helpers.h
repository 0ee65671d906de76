// Test helpers of the Verilog scanner and reader: scan a text or file into a token dump,
// collect the messages the kernel reports meanwhile, and reset the reader between tests.
#ifndef HDLX2_TESTS_LEX_HELPERS_H
#define HDLX2_TESTS_LEX_HELPERS_H

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct LexToken {
    int code;
    std::string name;   // the terminal's parser name
    std::string value;  // the semantic value as text ("" for none)
    int first_line, first_column, last_line, last_column;
};

struct LexResult {
    std::vector<LexToken> tokens;
    std::vector<std::string> messages;  // "E VERI-1401 text", "W - text" (no id)
    // "name" or "name=value" for every token, blank-separated.
    std::string Summary() const;
    // The messages joined by newlines.
    std::string Messages() const;
    // Whether a message contains the text.
    bool HasMessage(const std::string &text) const;
};

// Collects kernel messages from construction to destruction (collectors nest).
class MessageCollector {
public:
    MessageCollector();
    ~MessageCollector();
    const std::vector<std::string> &Messages() const;
    std::vector<std::string> Take();
};

// Runs the work on a thread of its own with a stack of the size, as a host's worker thread.
void OnStackOf(size_t bytes, const std::function<void()> &work);
// The same with an 8 MB stack, the usual size of a main thread.
inline void OnEightMegabyteStack(const std::function<void()> &work) { OnStackOf(8u << 20, work); }

// Resets the reader, the scanner, the file tables and the message counters.
void ResetReader();
// A new file of the text under the test temp directory; returns its path.
std::string WriteTempFile(const std::string &name, const std::string &text);
// Scans the file to its end in the mode; every token with its value and location.
LexResult LexFile(const std::string &path, unsigned mode);
// The text written to a temp file, then scanned.
LexResult LexText(const std::string &text, unsigned mode);
// A text fragment of the kind (0 expression .. 3 configuration rule) scanned to its end.
LexResult LexFragment(const std::string &text, unsigned mode, unsigned kind, unsigned long long location);

// The pending pragma attributes as "name=value" in map order, taken from the scanner.
std::string TakePragmas();

#endif
