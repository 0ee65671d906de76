#include "dravik_stream.h"

#include <cstring>

#include "FileSystem.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>

// ---- dravik_stream: defaults for streams that only read ----

void dravik_stream::open(const char *) {}
bool dravik_stream::is_open() { return false; }
void dravik_stream::close() {}
void dravik_stream::clear() {}
void dravik_stream::seekg(int32_t, int) {}
bool dravik_stream::getline(std::string &) { return false; }
dravik_stream &dravik_stream::operator<<(const char *) { return *this; }
bool dravik_stream::flag_query() { return _keep; }

namespace {

constexpr int32_t COPY_CHUNK = 4095;

// Reads the rest of the source in chunks and hands each, zero-terminated, to write.
template <typename Writer>
bool CopyChunks(dravik_stream &source, Writer write)
{
    if (source.bad() || source.fail()) return false;
    if (source.eof()) return true;
    char buffer[COPY_CHUNK + 1];
    do {
        if (!source.read(buffer, COPY_CHUNK)) return false;
        int64_t n = source.gcount();
        if (n < 0) n = 0;
        if (n > COPY_CHUNK) n = COPY_CHUNK;
        buffer[n] = 0;
        write(buffer);
        // A stream that failed short of its end would never reach it.
        if (!source.eof() && source.fail()) return false;
    } while (!source.eof());
    return true;
}

} // namespace

bool dravik_stream::copy_to_stream(dravik_stream &target)
{
    return CopyChunks(*this, [&target](const char *text) { target << text; });
}

bool dravik_stream::copy_to_ostream(std::ostream &target)
{
    return CopyChunks(*this, [&target](const char *text) { target << text; });
}

// ---- dravik_ifstream ----

dravik_ifstream::dravik_ifstream(const char *path) : _file(new std::ifstream)
{
    if (path) {
        open(path);
    } else {
        // No file yet: the stream reads as failed until it is opened.
        _file->setstate(std::ios::failbit);
    }
}

dravik_ifstream::~dravik_ifstream()
{
    close();
    delete _file;
}

// Opening a named pipe for reading waits for a writer; opened without waiting and then read, a
// pipe nobody writes gives its end at once.
std::istream *dravik_read_named_pipe(const char *path)
{
    int fd = ::open(path, O_RDONLY | O_NONBLOCK);
    if (fd < 0) return nullptr;
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::string text;
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof(buffer));
        if (n > 0) {
            text.append(buffer, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        break;
    }
    ::close(fd);
    return new std::istringstream(std::move(text), std::ios::in | std::ios::binary);
}

bool dravik_is_named_pipe(const char *path)
{
    struct stat status;
    return path && stat(path, &status) == 0 && S_ISFIFO(status.st_mode);
}

void dravik_ifstream::open(const char *path)
{
    if (!_file || !path) return;
    if (dravik_is_named_pipe(path)) {
        std::istream *text = dravik_read_named_pipe(path);
        delete _file;
        _file = text;
        _open = _file != nullptr;
    } else {
        auto *file = dynamic_cast<std::ifstream *>(_file);
        if (!file) {
            delete _file;
            _file = file = new std::ifstream;
        }
        // A directory opens like a file on this platform and would read as an empty one.
        if (!FileSystem::IsDirectory(path)) file->open(path, std::ios::in | std::ios::binary);
        _open = file->is_open();
    }
    if (!_open || _file->rdstate() != std::ios::goodbit) {
        // Once an open failed the stream stays without a file stream.
        close();
        delete _file;
        _file = nullptr;
        _open = false;
        return;
    }
    // Only a text that may begin with the mark is read ahead: one that cannot be read again
    // from its start (a pipe, a device) then loses nothing.
    if (_file->rdbuf()->sgetc() != 0xEF) return;
    unsigned char mark[3] = {0, 0, 0};
    _file->read(reinterpret_cast<char *>(mark), 3);
    if (_file->gcount() == 3 && mark[0] == 0xEF && mark[1] == 0xBB && mark[2] == 0xBF) return;
    _file->clear();
    _file->seekg(0, std::ios::beg);
}

bool dravik_ifstream::read(char *buffer, int32_t count)
{
    if (!buffer || !_file || bad()) return false;
    if (count < 0) count = 0;
    if (count > 0) buffer[0] = 0;
    _file->read(buffer, count);
    return !_file->bad();
}

int64_t dravik_ifstream::gcount() { return _file ? static_cast<int64_t>(_file->gcount()) : 0; }
bool dravik_ifstream::eof() { return _file ? _file->eof() : true; }
bool dravik_ifstream::fail() { return _file ? _file->fail() : true; }
bool dravik_ifstream::bad() { return _file ? _file->bad() : true; }
bool dravik_ifstream::is_open() { return _file && _open; }

void dravik_ifstream::close()
{
    if (auto *file = dynamic_cast<std::ifstream *>(_file)) file->close();
    _open = false;
}

void dravik_ifstream::clear()
{
    if (_file) _file->clear();
}

void dravik_ifstream::seekg(int32_t offset, int origin)
{
    if (!_file) return;
    switch (origin) {
    case 0: _file->seekg(offset, std::ios::beg); break;
    case 1: _file->seekg(offset, std::ios::cur); break;
    case 2: _file->seekg(offset, std::ios::end); break;
    default: break;
    }
}

bool dravik_ifstream::getline(std::string &line)
{
    if (!_file) return false;
    std::getline(*_file, line);
    return !_file->fail();
}

// ---- dravik_ostream ----

dravik_ostream::dravik_ostream(std::ostream *stream) : _stream(stream) {}
dravik_ostream::~dravik_ostream() { delete _stream; }

bool dravik_ostream::read(char *, int32_t) { return false; }
int64_t dravik_ostream::gcount() { return 0; }
bool dravik_ostream::eof() { return _stream ? _stream->eof() : true; }
bool dravik_ostream::fail() { return _stream ? _stream->fail() : true; }
bool dravik_ostream::bad() { return _stream ? _stream->bad() : true; }
void dravik_ostream::open(const char *) {}
bool dravik_ostream::is_open() { return _stream != nullptr; }
void dravik_ostream::close() {}

void dravik_ostream::clear()
{
    if (_stream) _stream->clear();
}

void dravik_ostream::seekg(int32_t, int) {}

dravik_stream &dravik_ostream::operator<<(const char *text)
{
    if (_stream && text) *_stream << text;
    return *this;
}

// ---- Opening a reader's stream ----

dravik_stream *dravik_open_stream(dravik_stream_factory factory, const char *path)
{
    if (!path) return nullptr;
    if (factory) {
        if (dravik_stream *stream = factory(path)) return stream;
    }
    return new dravik_ifstream(path);
}

int dravik_read_source(dravik_stream *stream, char *buffer, int size, unsigned &held_cr)
{
    if (!stream || !buffer || size <= 0) return 0;
    if (held_cr && size < 2) {
        // No room to look past it: it goes as it is.
        held_cr = 0;
        buffer[0] = '\r';
        return 1;
    }
    int n = 0;
    do {
        if (held_cr) {
            buffer[n++] = '\r';
            held_cr = 0;
        }
        const bool ended = stream->eof() || stream->fail();
        if (!ended && size > n) {
            stream->read(buffer + n, size - n);
            if (stream->bad()) return -1;
            const int64_t got = stream->gcount();
            if (got > 0) n += (int)(got > size - n ? size - n : got);
        }
        const bool more = !(stream->eof() || stream->fail());
        for (int i = 0; i < n; i++) {
            // To the next carriage return (most text has none).
            const char *cr = static_cast<const char *>(memchr(buffer + i, '\r', (size_t)(n - i)));
            if (!cr) break;
            i = (int)(cr - buffer);
            if (i + 1 < n) {
                if (buffer[i + 1] != '\n') buffer[i] = '\n';
            } else if (more) {
                held_cr = 1;  // the next read tells a CR LF from a CR alone
                n--;
            } else {
                buffer[i] = '\n';
            }
        }
    } while (!n && held_cr);
    return n;
}
