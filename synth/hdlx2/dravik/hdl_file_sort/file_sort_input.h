// What the two scanners of the file scan share about their input: where they stand in it
// (the location, and the count of pushed-back characters still to be read, over which the
// location does not move) and how they read their streams.
#ifndef DRAVIK_FILE_SORT_INPUT_H
#define DRAVIK_FILE_SORT_INPUT_H

#include <cstring>

#include "LineFile.h"
#include "dravik_stream.h"

struct FileSortPosition {
    LineFileWord location = 0;
    unsigned pending = 0;          // pushed-back characters not read yet
    LineFileWord saved_location = 0;  // before the last match, for giving text back
    unsigned saved_pending = 0;

    // Moves over a match of length characters; 1 when it reached text that was not pushed
    // back. Every line end in that text moves the location one line on. It runs for every
    // match: most are a word, a delimiter or a line end with its indentation, whose few
    // characters are looked at in line, without a call.
    [[gnu::always_inline]] unsigned Account(const char *text, unsigned length)
    {
        saved_location = location;
        saved_pending = pending;
        if (pending || length > 16) return AccountFrom(text, length);
        for (const char *p = text, *end = text + length; p < end; p++)
            if (*p == '\n') location = LineFile::NextLine(location);
        return 1;
    }
    // Account's other matches: those that start in pushed-back text and the long ones.
    unsigned AccountFrom(const char *text, unsigned length)
    {
        unsigned from = 0;
        if (pending) {
            if (pending >= length) {
                pending -= length;
                return 0;
            }
            from = pending;
            pending = 0;
        }
        if (length - from <= 16) {
            for (const char *p = text + from, *end = text + length; p < end; p++)
                if (*p == '\n') location = LineFile::NextLine(location);
            return 1;
        }
        for (const char *p = text + from; (p = (const char *)memchr(p, '\n', length - (unsigned)(p - text))); p++)
            location = LineFile::NextLine(location);
        return 1;
    }
    // The match was cut to its first length characters: as if only those were read.
    void Reaccount(const char *text, unsigned length)
    {
        location = saved_location;
        pending = saved_pending;
        Account(text, length);
    }
    void Clear() { *this = FileSortPosition(); }
};

// Reads at most size bytes into buffer: the count read, 0 at the end of the stream, -1 when
// the stream turned bad. The scanners ask for more than a block while a long token is
// unfinished, so that it takes few refills (each rescans the token). With held_cr (the
// stream's), a carriage return alone is read as a line end (dravik_read_source).
inline int FileSortRead(dravik_stream *stream, char *buffer, int size, unsigned *held_cr = nullptr)
{
    if (held_cr) return dravik_read_source(stream, buffer, size, *held_cr);
    if (!stream || !buffer || size <= 0) return 0;
    if (stream->eof() || stream->fail()) return 0;
    stream->read(buffer, size);
    int got = (int)stream->gcount();
    if (stream->bad()) return -1;
    return got > 0 ? got : 0;
}

// A stream the scan obtained goes when the scan is done with it, unless its maker keeps it.
inline void FileSortDeleteStream(dravik_stream *stream)
{
    if (stream && !stream->flag_query()) delete stream;
}

#endif
