// The kernel's binary persistence stream. One stream is opened on one file, either for
// saving or for restoring; the savers of the parse trees, the hierarchy tree and the
// netlist database write and read their records through it. The stream owns the frame of
// the format (header, trailer), the encodings of integers, strings, doubles and source
// locations, and the numbering of objects, so that pointers become numbers in the file and
// numbers pointers again on restore.
//
// Every operation is a no-op once the stream has failed (reads answer 0 or null), so a
// saver writes a whole record and tests IsOk once. A restore that runs past the end of the
// file fails the stream and reports the file as not fully restored; a restorer that has
// read its whole body calls RestoreTrailer to check that the file ends as it was written.
//
// Longs are written 8 bytes wide, as the header declares, so that a saved location holds
// the line and the stream's own key of its file: every file of a stream restores to itself.
// Files with 4-byte longs are read as well.
//
// The static operations at the end turn unit names into portable file names and keep the
// mapping file "_dravik_info" of substitute names.
#ifndef DRAVIK_SAVE_RESTORE_H
#define DRAVIK_SAVE_RESTORE_H

#include <cstdint>
#include <cstdio>

#include "LineFile.h"

class Map;
class Array;

// Optional cipher plug-in of a stream (not owned by it). Enciphered and plain data have the
// same length, a multiple of BlockSize.
class SaveRestoreCipher {
public:
    // Puts a new buffer (released by the stream with Strings::free) of the enciphered
    // 'length' bytes into *out and returns its length.
    virtual unsigned Encrypt(const char *buffer, char **out, unsigned length) = 0;
    // Deciphers 'length' bytes of input into output; returns the number of plain bytes.
    virtual unsigned Decrypt(const char *input, char *output, unsigned length) = 0;
    virtual unsigned BlockSize() const = 0; // positive
    virtual uint32_t Id() const = 0;
    virtual ~SaveRestoreCipher() {}
};

class SaveRestore {
public:
    // ---- Format constants ----
    static constexpr uint32_t MAGIC = 0x031F6C12;           // plain file
    static constexpr uint32_t MAGIC_ENCRYPTED = 0x031F6B12; // file written with a plug-in
    static constexpr uint32_t VERSION = 0xA000000B;
    static constexpr uint32_t CHECK_WORD = 0x5A3C96E1;      // header field after the plug-in id
    static constexpr uint32_t FIRST_POINTER_NUMBER = 0x100001;
    static constexpr uint32_t CLASS_TAG_BASE = 0xC0000000;
    static constexpr unsigned BUFFER_SIZE = 65536;
    static constexpr const char *MAPPING_FILE_NAME = "_dravik_info";
    static constexpr uint32_t MAPPING_MAGIC = 0x21D47039;
    static constexpr uint32_t MAPPING_FORMAT = 0x00AB0001;

    // Opens 'path' for restoring (restore set) or saving and checks or writes the header.
    // With use_mapping the path is first replaced by its substitute from the mapping file,
    // when it has one. On failure the stream is not ok (a message has been emitted).
    SaveRestore(const char *path, unsigned restore, unsigned use_mapping = 0,
                SaveRestoreCipher *cipher = nullptr);
    // Saving and still ok: writes the trailer and flushes. Closes the file.
    virtual ~SaveRestore();
    SaveRestore(const SaveRestore &) = delete;
    SaveRestore &operator=(const SaveRestore &) = delete;

    // ---- State ----
    unsigned IsOk() const { return _ok; }
    unsigned IsRestore() const { return _restore; }
    unsigned IsByteSwapped() const { return _byte_swapped; }
    unsigned IsEncrypted() const { return _cipher ? 1 : 0; }
    const char *FileName() const { return _path; }  // the path actually opened
    uint32_t Version() const { return _version; }
    uint32_t SaveTime() const { return _save_time; }
    unsigned LongSize() const { return _long_size; }
    // The version of the data records, set by the reader or writer of the enclosing file
    // (0 until set); record readers test it for fields that older data lacks.
    uint32_t DataVersion() const { return _data_version; }
    void SetDataVersion(uint32_t version) { _data_version = version; }
    // Restoring: the bytes of the file after the read position (a bound for counts read
    // from the file); saving or without a file size: the largest long.
    long BytesLeft();

    // ---- Values ----
    void SaveByte(unsigned char byte);
    unsigned char RestoreByte();
    // Compact integer: -64..63 in one byte, otherwise 0x40 and the 4-byte value. raw:
    // 4 bytes directly at the file (header only).
    void SaveInteger(int32_t value, unsigned raw = 0);
    int32_t RestoreInteger(unsigned raw = 0);
    // A long: read back with the width the file's header declares.
    void SaveLong(int32_t value);
    int32_t RestoreLong();
    void SaveInt64(int64_t value);
    int64_t RestoreInt64();
    void SaveDouble(double value);
    double RestoreDouble();
    // Length-prefixed (-1 for null). Restore returns a new string owned by the caller.
    void SaveString(const char *s);
    char *RestoreString();
    // A source location; the first location of each file is preceded by a file record,
    // and on restore the file is registered again, so the word restores to its own file.
    void SaveLineFile(LineFileWord word);
    LineFileWord RestoreLineFile();

    // Checks, after the whole body has been restored, that the trailer follows and that the
    // file ends there; otherwise reports the file as not fully restored and fails. Answers
    // IsOk(). Saving it does nothing (the destructor writes the trailer).
    unsigned RestoreTrailer();

    // ---- Pointer numbering ----
    // Gives the object the next number (first 0x100001); an object registered twice fails.
    void RegisterPointer(const void *object);
    unsigned IsRegistered(const void *object) const;
    uint32_t GetPointerNumber(const void *object) const; // saving; 0 when none
    void SavePointer(const void *object);                // an unregistered object fails
    void *GetPointer(uint32_t number) const;             // restoring; null when none
    void ReplacePointer(const void *old_object, const void *new_object);
    void UnregisterPointer(const void *object);
    // Fresh numbering and a fresh set of written (restored) file names.
    void ResetPointerRegistration();
    // A non-zero status per object (0 or a null object does nothing); 0 when none.
    void SetPointerStatus(const void *object, uintptr_t status);
    uintptr_t GetPointerStatus(const void *object) const;

    // ---- Class tags ----
    uint32_t ClassTag(uint32_t index) const;
    static uint32_t ClassIndex(uint32_t tag) { return tag - CLASS_TAG_BASE; }

    // A running check sum (FNV-1a) of the bytes written or read through the buffer so far, in
    // stream order: a record saved as the last item of a body lets the reader tell a file
    // damaged anywhere before it from the one written.
    uint32_t Checksum() const { return _checksum; }

    // ---- Raw access ----
    // Through the buffer, or directly at the file when direct is set.
    void ReadBytes(void *buffer, unsigned length, unsigned direct = 0);
    void WriteBytes(const void *buffer, unsigned length, unsigned direct = 0);
    // Saving: writes the buffer out (padded to the plug-in's block size). Restoring with a
    // plug-in: moves the read position up to the next block boundary.
    void FlushBuffer();
    void Flush() { FlushBuffer(); }
    // Flushes, then marks the stream failed.
    void Fail();
    // Logical position in the file; 0 when not ok.
    long Tell();
    // Flushes and moves to the absolute position (restoring: the buffer is emptied).
    void Seek(long position);

    // ---- Messages (no location; the id comes from MessageIdOf) ----
    static void Error(const char *format, ...) __attribute__((format(printf, 1, 2)));
    static void Warning(const char *format, ...) __attribute__((format(printf, 1, 2)));
    static void Info(const char *format, ...) __attribute__((format(printf, 1, 2)));
    // The id of one of the stream's formats ("VBSR-1000" ...); null for any other.
    static const char *MessageIdOf(const char *format);

    // ---- Saved-unit file names and the mapping file ----
    // New portable file name of a unit name plus the extension (may be null; a '.' is put
    // before it unless it has one). Null for null.
    static char *EncodeFileName(const char *unit_name, const char *extension);
    // New unit name: the extension dropped and the escapes undone. Null for null.
    static char *DecodeFileName(const char *file_name);
    // New substitute path of a unit file from the mapping file in the same directory, made
    // and recorded when saving needs one; null when the path itself is to be used.
    static char *MappedFileName(const char *path, const char *mapping_name, unsigned restore,
                                SaveRestoreCipher *cipher);
    // 1 when the path is a regular file or, with use_mapping, its substitute is one.
    static unsigned FileExists(const char *path, unsigned use_mapping, SaveRestoreCipher *cipher);
    // Fills the two STRING_HASH maps (unit path -> substitute, substitute -> unit path) from
    // the mapping file. The strings are new: each pair's two strings are shared by both
    // maps; release them with FreeMappingStrings.
    static void ReadMappingFile(const char *path, Map *unit_to_substitute,
                                Map *substitute_to_unit, SaveRestoreCipher *cipher);
    // Writes the first map anew to the mapping file (nothing when it is empty).
    static void WriteMappingFile(const char *path, const Map *unit_to_substitute,
                                 const Map *substitute_to_unit, SaveRestoreCipher *cipher);
    // Frees the keys and values of a unit-to-substitute map filled by ReadMappingFile.
    static void FreeMappingStrings(Map *unit_to_substitute);

private:
    void OpenForSaving();
    void OpenForRestoring();
    unsigned ReadMagic();
    void RefillBuffer();
    void ReportTruncated();
    void Scramble(const char *in, char *out, unsigned length) const;
    void Unscramble(const char *in, char *out, unsigned length) const;
    char *ScratchBuffer(unsigned length);
    uint32_t Swap32(uint32_t v) const;
    uint64_t Swap64(uint64_t v) const;
    uint32_t ReadRaw32(unsigned direct);
    uint64_t ReadRaw64();
    void ClearLocationTables();
    LineFileWord RestoreFileRecord();
    LineFileWord ResolveLocation(uint32_t line, uint64_t key, const char *announced);

    FILE *_file = nullptr;
    char *_path = nullptr;
    unsigned _restore = 0;
    unsigned _ok = 1;
    unsigned _byte_swapped = 0;
    unsigned _scramble = 1;
    unsigned _long_size = 8;
    unsigned _compact = 1;             // integers compact (files above 0xA0000006)
    unsigned _zero_is_no_location = 1; // files from 0xA0000005
    unsigned _abs_names = 1;           // location records carry absolute names
    uint32_t _version = VERSION;
    uint32_t _data_version = 0;
    uint32_t _save_time = 0;
    unsigned _location_format = 0;
    unsigned _line_bits = 31;
    unsigned _truncation_reported = 0;
    uint32_t _file_magic = 0;  // restoring: the magic the file was written with
    long _file_size = -1;      // restoring: the file's size in bytes

    char *_buffer = nullptr;
    unsigned _buffer_capacity = BUFFER_SIZE;
    unsigned _buffer_count = 0; // bytes in the buffer
    unsigned _buffer_pos = 0;   // current position in it
    SaveRestoreCipher *_cipher = nullptr;

    Map *_pointer2num = nullptr; // object -> number
    Array *_num2pointer = nullptr;
    uint32_t _pointer_number = 0x100000;

    Map *_file_names = nullptr;       // saving: file name -> file key; restoring: name -> file id
    Map *_key2file = nullptr;         // restoring: file key -> file name
    uint64_t _next_file_key = 1;      // saving: key of the next file record
    Map *_pointer_status = nullptr;   // object -> status
    char *_scratch = nullptr;
    unsigned _scratch_size = 256;
    uint32_t _checksum = 0x811C9DC5u;
    unsigned _class_tags_as_index = 1;
};

// Three pointer-keyed maps that the Verilog parse-tree saver keeps across one save or
// restore; the values of the first map are Maps owned by it.
class SaveRestoreStaticMaps {
public:
    explicit SaveRestoreStaticMaps(unsigned flag);
    virtual ~SaveRestoreStaticMaps();
    SaveRestoreStaticMaps(const SaveRestoreStaticMaps &) = delete;
    SaveRestoreStaticMaps &operator=(const SaveRestoreStaticMaps &) = delete;

    // Deletes the inner maps and empties the first map.
    void Clear();

    Map *First() const { return _first; }
    Map *Second() const { return _second; }
    Map *Third() const { return _third; }
    unsigned Counter() const { return _counter; }
    void SetCounter(unsigned counter) { _counter = counter; }
    unsigned NextCounter() { return _counter++; }
    unsigned Flag() const { return _flag; }

private:
    Map *_first;
    Map *_second;
    Map *_third;
    unsigned _counter;
    unsigned _flag;
};

#endif
