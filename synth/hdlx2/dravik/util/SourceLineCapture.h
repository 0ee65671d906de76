// The source lines of the chunk of input a scanner read last, for the source line and the caret
// that verbose syntax errors show, and the wording of the tokens a parser expected there.
#ifndef DRAVIK_SOURCE_LINE_CAPTURE_H
#define DRAVIK_SOURCE_LINE_CAPTURE_H

// The unfinished last line of the previous chunk leads each chunk; tabs and carriage returns
// read as blanks. A bound on the kept length of a line keeps the work of a chunk in proportion
// to the chunk: without one, a line longer than a chunk is copied again with every chunk. A
// chunk is kept as it was read and only the line asked for is cut out of it, since a scanner
// captures every chunk of every file and asks for a line only at a syntax error.
class SourceLineCapture {
public:
    // longest_line 0: every line is kept whole.
    explicit SourceLineCapture(unsigned long longest_line = 0) : _longest(longest_line) {}
    ~SourceLineCapture();
    SourceLineCapture(const SourceLineCapture &) = delete;
    SourceLineCapture &operator=(const SourceLineCapture &) = delete;

    void Capture(const char *data, unsigned long count);
    // The line of that number (the input's first line is 1) when the last chunk holds it; null
    // otherwise. The text stays until the next call of Line, Capture or Clear.
    const char *Line(unsigned number) const;
    unsigned long LongestLine() const { return _longest; }
    void Clear();

private:
    unsigned long _longest;
    char *_text = nullptr;         // the open line of the chunk before, then the chunk
    unsigned long _length = 0;     // characters in _text
    unsigned long _capacity = 0;   // characters _text holds
    unsigned _first_line = 0;      // number of the first line of _text; 0 when none is kept
    unsigned _line_count = 0;      // lines in _text, the unfinished last one counted
    mutable char *_line = nullptr; // the line Line answered last
    mutable unsigned long _line_capacity = 0;
};

// The list of a parser message "..., expecting ; or is" as a syntax error shows it after its
// near text: "', expecting ';' or 'is" (a new string); null when the message expects nothing.
char *ExpectedTokensText(const char *message);

#endif
