// The kernel's byte streams. Every HDL source file the kernel reads goes through a
// dravik_stream: the readers first ask the stream factory that the integration layer may
// install, and make a dravik_ifstream (the kernel's own binary file stream, which skips a
// UTF-8 byte-order mark) when there is none or it answers null. dravik_ostream adapts a
// standard output stream to the same interface for text output.
#ifndef DRAVIK_STREAM_H
#define DRAVIK_STREAM_H

#include <cstdint>
#include <fstream>
#include <ostream>
#include <string>

class dravik_stream {
public:
    dravik_stream() : _keep(false) {}
    virtual ~dravik_stream() {}

    dravik_stream(const dravik_stream &) = delete;
    dravik_stream &operator=(const dravik_stream &) = delete;

    // The virtual operations keep this order; streams of the integration layer override the
    // first six only.
    // Reads up to count bytes; false when the stream is lost or cannot read at all. Reaching
    // the end is not a failure: gcount tells how many bytes came.
    virtual bool read(char *buffer, int32_t count) = 0;
    // Bytes the last read delivered.
    virtual int64_t gcount() = 0;
    virtual bool eof() = 0;
    // Fail or bad.
    virtual bool fail() = 0;
    virtual bool bad() = 0;
    virtual void open(const char *path);
    virtual bool is_open();
    virtual void close();
    // Clears the state flags.
    virtual void clear();
    // origin 0 = from the beginning, 1 = from the current position, 2 = from the end.
    virtual void seekg(int32_t offset, int origin);
    // Reads up to the next line feed (not stored) into line.
    virtual bool getline(std::string &line);
    virtual dravik_stream &operator<<(const char *text);
    // True when the stream's maker keeps it: a reader that obtained such a stream must not
    // delete it. No stream of the kernel sets it.
    virtual bool flag_query();
    // Copies the rest of the stream as text into the target, in chunks of at most 4095
    // bytes; a zero byte ends the text of its chunk. False when the stream is failed or lost
    // on entry or a read fails; true at once when it is at its end.
    virtual bool copy_to_stream(dravik_stream &target);
    virtual bool copy_to_ostream(std::ostream &target);

protected:
    bool _keep;
};

// Binary input file stream. A failed open leaves it without a file stream for good: every
// state test answers true and later opens do nothing.
class dravik_ifstream : public dravik_stream {
public:
    // With a path, opens it as open does; without one there is no open file (fail answers
    // true) until open is called.
    explicit dravik_ifstream(const char *path);
    ~dravik_ifstream() override;

    bool read(char *buffer, int32_t count) override;
    int64_t gcount() override;
    bool eof() override;
    bool fail() override;
    bool bad() override;
    // Opens the file for binary input and skips a leading EF BB BF. A directory fails to
    // open like a missing file. A named pipe is read whole when opened, without waiting for a
    // writer: one that nobody writes reads as empty.
    void open(const char *path) override;
    bool is_open() override;
    void close() override;
    void clear() override;
    void seekg(int32_t offset, int origin) override;
    bool getline(std::string &line) override;

private:
    // A file stream, or for a named pipe the text read from it when it was opened.
    std::istream *_file;
    bool _open = false;
};

// Text output into a standard output stream that it owns (may be null).
class dravik_ostream : public dravik_stream {
public:
    explicit dravik_ostream(std::ostream *stream);
    ~dravik_ostream() override;

    bool read(char *buffer, int32_t count) override;
    int64_t gcount() override;
    bool eof() override;
    bool fail() override;
    bool bad() override;
    void open(const char *path) override;
    bool is_open() override;
    void close() override;
    void clear() override;
    void seekg(int32_t offset, int origin) override;
    dravik_stream &operator<<(const char *text) override;

private:
    std::ostream *_stream;
};

// A stream factory that the integration layer installs in a reader: a new stream over the
// file (owned by the caller, deleted through the virtual destructor unless flag_query
// holds), or null to let the reader open the file itself.
typedef dravik_stream *(*dravik_stream_factory)(const char *path);

// Whether the path names a named pipe (a FIFO).
bool dravik_is_named_pipe(const char *path);
// The whole text of a named pipe, read without waiting for a writer (one nobody writes reads
// as empty at once); null when it cannot be opened. The caller deletes the stream.
std::istream *dravik_read_named_pipe(const char *path);

// The stream a reader reads a file through: the factory's stream when there is a factory
// and it gives one, else a new dravik_ifstream. Null only for a null path. The caller tests
// fail() on the result.
dravik_stream *dravik_open_stream(dravik_stream_factory factory, const char *path);

// Reads at most size bytes of source text into buffer, for a scanner: the count read, 0 at
// the end of the stream, -1 when the stream turned bad. A carriage return alone ends a line
// as a line feed or CR LF does: it is read as a line feed (CR LF stays as it is). A CR at the
// end of a read waits for the next one in held_cr, which belongs to the stream (0 at its
// start).
int dravik_read_source(dravik_stream *stream, char *buffer, int size, unsigned &held_cr);

#endif
