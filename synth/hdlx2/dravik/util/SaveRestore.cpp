#include "SaveRestore.h"

#include <cstdarg>
#include <climits>
#include <cstring>
#include <ctime>

#include "Array.h"
#include "FileSystem.h"
#include "KernelAssert.h"
#include "Map.h"
#include "MessageIdTable.h"
#include "Message.h"
#include "Strings.h"

namespace {

// Message formats by number, from the catalogue.
enum SaveRestoreMessage {
#define VBSR_MSG(num, kind, text) VBSR_##num,
#include "SaveRestoreMessages.def"
#undef VBSR_MSG
    VBSR_COUNT
};

const MessageIdEntry kMessages[] = {
#define VBSR_MSG(num, kind, text) {"VBSR-" #num, text},
#include "SaveRestoreMessages.def"
#undef VBSR_MSG
};

const char *Fmt(SaveRestoreMessage msg) { return kMessages[msg].format; }

// Emits a catalogue message whose format is not a literal, under the format's id.
void EmitCatalogue(MessageType type, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    MessagePrinter::EmitV(type, SaveRestore::MessageIdOf(format), 0, format, args);
    va_end(args);
}

// A pointer-size word holding a number, for Map keys and values.
inline void *Word(uint64_t n) { return (void *)(uintptr_t)n; }
inline uint64_t Num(const void *p) { return (uint64_t)(uintptr_t)p; }

unsigned char RotateLeft3(unsigned char b) { return (unsigned char)((b << 3) | (b >> 5)); }
unsigned char RotateRight3(unsigned char b) { return (unsigned char)((b >> 3) | (b << 5)); }

// Characters that a saved-unit file name keeps as they are, besides lower-case letters
// and digits.
const char kPlainFileNameChars[] = "!$%&'()+,-.;=[]^_`{}~";

unsigned IsPlainFileNameChar(unsigned char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return 1;
    return (c && strchr(kPlainFileNameChars, c)) ? 1 : 0;
}

// "con", "prn", "aux", "nul", "com1".."com9", "lpt1".."lpt9", alone or before a '.'.
unsigned IsReservedDeviceName(const char *name)
{
    static const char *const three[] = {"con", "prn", "aux", "nul"};
    for (const char *r : three) {
        if (strncmp(name, r, 3) == 0 && (name[3] == 0 || name[3] == '.')) return 1;
    }
    if (strncmp(name, "com", 3) == 0 || strncmp(name, "lpt", 3) == 0) {
        if (name[3] >= '1' && name[3] <= '9' && (name[4] == 0 || name[4] == '.')) return 1;
    }
    return 0;
}

void AppendOctalEscape(char *&out, unsigned char c)
{
    out += snprintf(out, 5, "@%03o", (unsigned)c);
}

} // namespace

// ---------------------------------------------------------------------------------------
// Opening and closing
// ---------------------------------------------------------------------------------------

SaveRestore::SaveRestore(const char *path, unsigned restore, unsigned use_mapping,
                         SaveRestoreCipher *cipher)
    : _restore(restore ? 1 : 0), _cipher(cipher)
{
    _buffer = new char[BUFFER_SIZE];
    if (_cipher) {
        unsigned block = _cipher->BlockSize();
        if (!block || block > BUFFER_SIZE) block = 1;
        _buffer_capacity = BUFFER_SIZE - BUFFER_SIZE % block;
    }
    char *mapped = use_mapping ? MappedFileName(path, MAPPING_FILE_NAME, _restore, cipher) : nullptr;
    _path = mapped ? mapped : Strings::dup(path);
    if (!_path) {
        _ok = 0;
        return;
    }
    if (_restore) {
        if (!FileSystem::Exists(_path)) {
            Error(Fmt(VBSR_1000), _path);
            _ok = 0;
            return;
        }
        if (!FileSystem::IsFile(_path)) {
            Error(Fmt(VBSR_1001), _path);
            _ok = 0;
            return;
        }
    }
    _file = fopen(_path, _restore ? "rb" : "wb");
    if (!_file) {
        Error(Fmt(_restore ? VBSR_1002 : VBSR_1003), _path);
        _ok = 0;
        return;
    }
    if (_restore) {
        if (fseek(_file, 0, SEEK_END) == 0) _file_size = ftell(_file);
        fseek(_file, 0, SEEK_SET);
        OpenForRestoring();
    } else {
        OpenForSaving();
    }
}

void SaveRestore::OpenForSaving()
{
    _long_size = 8;
    _save_time = (uint32_t)time(nullptr);
    SaveInteger((int32_t)(_cipher ? MAGIC_ENCRYPTED : MAGIC), 1);
    SaveInteger((int32_t)VERSION, 1);
    SaveInteger((int32_t)(_cipher ? _cipher->Id() : 0), 1);
    SaveInteger((int32_t)CHECK_WORD);
    SaveByte((unsigned char)_long_size);
    SaveLong((int32_t)_save_time);
    SaveByte(1);      // strings scrambled
    SaveInteger(0);   // location format
    SaveInteger(31);  // line bits
    SaveInteger(31);  // second width
    SaveInteger(0);   // third width
    _scramble = 1;
}

// Reads the magic (4 bytes, or 8 for a magic written as an 8-byte long) and sets the byte
// order. Answers 0 when there is none, 1 when it matches the reader's kind, 2 when it is
// the magic of the other kind (plain versus enciphered).
unsigned SaveRestore::ReadMagic()
{
    const uint32_t expected = _cipher ? MAGIC_ENCRYPTED : MAGIC;
    const uint32_t other = _cipher ? MAGIC : MAGIC_ENCRYPTED;
    for (unsigned attempt = 0; attempt < 2; attempt++) {
        uint32_t raw = 0;
        if (fread(&raw, 1, 4, _file) != 4) return 0;
        uint32_t swapped = (raw >> 24) | ((raw >> 8) & 0xFF00) | ((raw << 8) & 0xFF0000) | (raw << 24);
        unsigned kind = 0;
        if (raw == expected) kind = 1;
        else if (raw == other) kind = 2;
        else if (swapped == expected) kind = 1, _byte_swapped = 1;
        else if (swapped == other) kind = 2, _byte_swapped = 1;
        if (kind) {
            _file_magic = (kind == 1) ? expected : other;
            if (attempt) _long_size = 8;
            return kind;
        }
    }
    return 0;
}

void SaveRestore::OpenForRestoring()
{
    const unsigned errors_before = MessagePrinter::TotalErrorCount();
    _long_size = 4;
    unsigned kind = ReadMagic();
    if (!kind) {
        Error(Fmt(VBSR_1004), _path);
        Fail();
        return;
    }
    if (kind == 2) {
        if (_cipher) {
            unsigned errors = MessagePrinter::ErrorCount();
            Warning(Fmt(VBSR_1011), _path);
            _cipher = nullptr;
            _buffer_capacity = BUFFER_SIZE;
            if (MessagePrinter::ErrorCount() > errors) {
                Fail();
                return;
            }
        } else {
            Error(Fmt(VBSR_1006), _path);
            Fail();
            return;
        }
    }
    uint32_t version = ReadRaw32(1);
    if (_ok && version == 0) version = ReadRaw32(1);
    if (!_ok) {
        ReportTruncated();
        return;
    }
    _version = version;
    if (version <= 0xA0000003) {
        Error(Fmt(VBSR_1013), _path, version);
        EmitCatalogue(MESSAGE_INFO, Fmt(VBSR_1012));
        Fail();
        return;
    }
    if (version > VERSION) {
        Error(Fmt(VBSR_1016), _path, version);
        Fail();
        return;
    }
    _compact = version > 0xA0000006 ? 1 : 0;
    _zero_is_no_location = version >= 0xA0000005 ? 1 : 0;
    _class_tags_as_index = version > 0xA0000009 ? 1 : 0;
    _abs_names = version >= 0xA000000B ? 1 : 0;
    if (version >= 0xA0000006) {
        (void)ReadRaw32(1); // plug-in identifier, not compared
        uint32_t check = (uint32_t)RestoreInteger();
        if (!_ok) {
            ReportTruncated();
            return;
        }
        if (check != CHECK_WORD) {
            Error(Fmt(VBSR_1008), _path);
            Fail();
            return;
        }
    }
    unsigned long_size = RestoreByte();
    // Longs are 4 or 8 bytes wide, or narrower ones that fill the low bytes.
    if (_ok && (long_size < 1 || (long_size > 4 && long_size != 8))) {
        Error(Fmt(VBSR_1004), _path);
        Fail();
        return;
    }
    _long_size = long_size;
    _save_time = (uint32_t)RestoreLong();
    _scramble = RestoreByte() ? 1 : 0;
    _location_format = (unsigned)RestoreInteger() & 3;
    int32_t line_bits = RestoreInteger();
    (void)RestoreInteger(); // second width
    (void)RestoreInteger(); // third width
    // A damaged integer encoding fails the stream without a word: the header is not one of ours.
    if ((!_ok && MessagePrinter::TotalErrorCount() == errors_before) || (_ok && (line_bits < 1 || line_bits > 62))) {
        Error(Fmt(VBSR_1004), _path);
        Fail();
        return;
    }
    if (!_ok) return;
    _line_bits = (unsigned)line_bits;
}

SaveRestore::~SaveRestore()
{
    if (_file) {
        if (!_restore && _ok) {
            SaveInteger((int32_t)(_cipher ? MAGIC_ENCRYPTED : MAGIC));
            FlushBuffer();
        }
        fclose(_file);
    }
    if (_pointer2num) delete _pointer2num;
    if (_num2pointer) delete _num2pointer;
    ClearLocationTables();
    delete _file_names;
    delete _key2file;
    delete _pointer_status;
    delete[] _scratch;
    delete[] _buffer;
    Strings::free(_path);
}

void SaveRestore::ReportTruncated()
{
    if (!_truncation_reported && _path) {
        _truncation_reported = 1;
        Error(Fmt(VBSR_1009), _path);
    }
    Fail();
}

unsigned SaveRestore::RestoreTrailer()
{
    if (!_restore || !_ok) return _ok;
    uint32_t trailer = (uint32_t)RestoreInteger();
    if (!_ok) return 0;
    if (trailer != _file_magic) {
        ReportTruncated();
        return 0;
    }
    // Only the zero padding of the last cipher block may follow the trailer.
    unsigned block = _cipher ? _cipher->BlockSize() : 1;
    unsigned rest = _buffer_count - _buffer_pos;
    unsigned clean = rest < block ? 1 : 0;
    for (unsigned i = _buffer_pos; clean && i < _buffer_count; i++) {
        if (_buffer[i]) clean = 0;
    }
    if (clean && fgetc(_file) != EOF) clean = 0;
    if (!clean) {
        ReportTruncated();
        return 0;
    }
    return 1;
}

// ---------------------------------------------------------------------------------------
// Bytes and buffering
// ---------------------------------------------------------------------------------------

void SaveRestore::RefillBuffer()
{
    _buffer_pos = 0;
    _buffer_count = 0;
    if (!_file) return;
    size_t n = fread(_buffer, 1, _buffer_capacity, _file);
    if (n && _cipher) {
        char *cipher_text = new char[n];
        memcpy(cipher_text, _buffer, n);
        unsigned plain = _cipher->Decrypt(cipher_text, _buffer, (unsigned)n);
        delete[] cipher_text;
        n = plain > _buffer_capacity ? _buffer_capacity : plain;
    }
    _buffer_count = (unsigned)n;
}

void SaveRestore::ReadBytes(void *buffer, unsigned length, unsigned direct)
{
    char *out = (char *)buffer;
    if (!length || !out) return;
    if (!_ok || !_file) {
        memset(out, 0, length);
        return;
    }
    if (direct) {
        size_t n = fread(out, 1, length, _file);
        if (n != length) {
            memset(out + n, 0, length - n);
            Fail();
        }
        return;
    }
    while (length) {
        if (_buffer_pos >= _buffer_count) {
            RefillBuffer();
            if (!_buffer_count) {
                // The file ended inside a value: it is truncated.
                memset(out, 0, length);
                ReportTruncated();
                return;
            }
        }
        unsigned take = _buffer_count - _buffer_pos;
        if (take > length) take = length;
        memcpy(out, _buffer + _buffer_pos, take);
        for (unsigned i = 0; i < take; i++) _checksum = (_checksum ^ (unsigned char)out[i]) * 0x01000193u;
        _buffer_pos += take;
        out += take;
        length -= take;
    }
}

void SaveRestore::WriteBytes(const void *buffer, unsigned length, unsigned direct)
{
    const char *in = (const char *)buffer;
    if (!_ok || !_file || !length || !in) return;
    if (direct) {
        if (fwrite(in, 1, length, _file) != length) Fail();
        return;
    }
    for (unsigned i = 0; i < length; i++) _checksum = (_checksum ^ (unsigned char)in[i]) * 0x01000193u;
    while (length) {
        unsigned room = _buffer_capacity - _buffer_count;
        unsigned take = room < length ? room : length;
        memcpy(_buffer + _buffer_count, in, take);
        _buffer_count += take;
        in += take;
        length -= take;
        if (_buffer_count == _buffer_capacity) {
            FlushBuffer();
            if (!_ok) return;
        }
    }
}

void SaveRestore::FlushBuffer()
{
    if (!_file) return;
    if (_restore) {
        if (_cipher) {
            unsigned block = _cipher->BlockSize();
            if (block > 1 && _buffer_pos % block) {
                _buffer_pos += block - _buffer_pos % block;
                if (_buffer_pos > _buffer_count) _buffer_pos = _buffer_count;
            }
        }
        return;
    }
    if (!_buffer_count) return;
    unsigned count = _buffer_count;
    _buffer_count = 0;
    if (!_ok) return;
    if (_cipher) {
        unsigned block = _cipher->BlockSize();
        if (block > 1 && count % block) {
            unsigned pad = block - count % block;
            memset(_buffer + count, 0, pad);
            count += pad;
        }
        char *out = nullptr;
        unsigned n = _cipher->Encrypt(_buffer, &out, count);
        if (!out || fwrite(out, 1, n, _file) != n) _ok = 0;
        Strings::free(out);
    } else if (fwrite(_buffer, 1, count, _file) != count) {
        _ok = 0;
    }
}

void SaveRestore::Fail()
{
    FlushBuffer();
    _ok = 0;
}

long SaveRestore::Tell()
{
    if (!_ok || !_file) return 0;
    if (_restore) return ftell(_file) - (long)(_buffer_count - _buffer_pos);
    FlushBuffer();
    return ftell(_file);
}

long SaveRestore::BytesLeft()
{
    if (!_restore || _file_size < 0) return LONG_MAX;
    if (!_ok) return 0;
    long left = _file_size - Tell();
    return left > 0 ? left : 0;
}

void SaveRestore::Seek(long position)
{
    if (!_file) return;
    FlushBuffer();
    fseek(_file, position, SEEK_SET);
    if (_restore) _buffer_count = _buffer_pos = 0;
}

// ---------------------------------------------------------------------------------------
// Values
// ---------------------------------------------------------------------------------------

uint32_t SaveRestore::Swap32(uint32_t v) const
{
    if (!_byte_swapped) return v;
    return (v >> 24) | ((v >> 8) & 0xFF00) | ((v << 8) & 0xFF0000) | (v << 24);
}

uint64_t SaveRestore::Swap64(uint64_t v) const
{
    if (!_byte_swapped) return v;
    uint64_t r = 0;
    for (unsigned i = 0; i < 8; i++) r = (r << 8) | ((v >> (8 * i)) & 0xFF);
    return r;
}

uint32_t SaveRestore::ReadRaw32(unsigned direct)
{
    uint32_t v = 0;
    ReadBytes(&v, 4, direct);
    return Swap32(v);
}

uint64_t SaveRestore::ReadRaw64()
{
    uint64_t v = 0;
    ReadBytes(&v, 8, 0);
    return Swap64(v);
}

void SaveRestore::SaveByte(unsigned char byte) { WriteBytes(&byte, 1, 0); }

unsigned char SaveRestore::RestoreByte()
{
    unsigned char b = 0;
    ReadBytes(&b, 1, 0);
    return b;
}

void SaveRestore::SaveInteger(int32_t value, unsigned raw)
{
    if (raw) {
        WriteBytes(&value, 4, 1);
        return;
    }
    if (value >= -64 && value <= 63) {
        SaveByte((unsigned char)(value & 0xFF));
        return;
    }
    unsigned char bytes[5];
    bytes[0] = 0x40;
    memcpy(bytes + 1, &value, 4);
    WriteBytes(bytes, 5, 0);
}

int32_t SaveRestore::RestoreInteger(unsigned raw)
{
    if (!_ok) return 0;
    if (raw) return (int32_t)ReadRaw32(1);
    if (!_compact) return (int32_t)ReadRaw32(0);
    unsigned char first = RestoreByte();
    if (!_ok) return 0;
    unsigned top = first & 0xC0;
    if (top == 0x00 || top == 0xC0) return (int32_t)(int8_t)first;
    if (first <= 0x4F) {
        int32_t v = (int32_t)ReadRaw32(0);
        return _ok ? v : 0;
    }
    // 0x50 to 0xBF never start an integer: the file is damaged.
    Fail();
    return 0;
}

void SaveRestore::SaveLong(int32_t value) { SaveInt64(value); }

int32_t SaveRestore::RestoreLong()
{
    if (!_ok) return 0;
    if (_long_size == 8) {
        int64_t v = (int64_t)ReadRaw64();
        if (!_ok) return 0;
        if (v >= ((int64_t)1 << 31)) {
            Error(Fmt(VBSR_1015), _path);
            Fail();
            return 0;
        }
        return (int32_t)v;
    }
    if (_long_size >= 4) return (int32_t)ReadRaw32(0);
    uint32_t v = 0;
    ReadBytes(&v, _long_size, 0);
    return (int32_t)v;
}

void SaveRestore::SaveInt64(int64_t value) { WriteBytes(&value, 8, 0); }

int64_t SaveRestore::RestoreInt64()
{
    int64_t v = (int64_t)ReadRaw64();
    return _ok ? v : 0;
}

void SaveRestore::SaveDouble(double value)
{
    char *text = Strings::dtoa(value, 15, 1);
    SaveString(text);
    Strings::free(text);
}

double SaveRestore::RestoreDouble()
{
    char *text = RestoreString();
    double v = text ? Strings::atof(text) : 0.0;
    Strings::free(text);
    return v;
}

char *SaveRestore::ScratchBuffer(unsigned length)
{
    if (!_scratch || _scratch_size < length) {
        while (_scratch_size < length) _scratch_size *= 2;
        delete[] _scratch;
        _scratch = new char[_scratch_size];
    }
    return _scratch;
}

void SaveRestore::Scramble(const char *in, char *out, unsigned length) const
{
    for (unsigned i = 0; i < length; i++) out[i] = (char)(RotateLeft3((unsigned char)in[i]) ^ 0x5C);
}

void SaveRestore::Unscramble(const char *in, char *out, unsigned length) const
{
    for (unsigned i = 0; i < length; i++) out[i] = (char)RotateRight3((unsigned char)(in[i] ^ 0x5C));
}

void SaveRestore::SaveString(const char *s)
{
    if (!_ok) return;
    if (!s) {
        SaveInteger(-1);
        return;
    }
    unsigned long length = Strings::len(s);
    if (length > 0x7FFFFFFF) {
        Fail();
        return;
    }
    SaveInteger((int32_t)length);
    if (!length) return;
    if (_scramble) {
        char *scratch = ScratchBuffer((unsigned)length);
        Scramble(s, scratch, (unsigned)length);
        WriteBytes(scratch, (unsigned)length, 0);
    } else {
        WriteBytes(s, (unsigned)length, 0);
    }
}

char *SaveRestore::RestoreString()
{
    int32_t length = RestoreInteger();
    if (!_ok || length == -1) return nullptr;
    if (length < -1) {
        Fail();
        return nullptr;
    }
    // A length beyond the rest of the file comes from a damaged or truncated file.
    if (_file_size >= 0 && (long)length > _file_size - Tell()) {
        ReportTruncated();
        return nullptr;
    }
    char *s = Strings::allocate((unsigned long)length);
    if (length) {
        if (_scramble) {
            char *scratch = ScratchBuffer((unsigned)length);
            ReadBytes(scratch, (unsigned)length, 0);
            Unscramble(scratch, s, (unsigned)length);
        } else {
            ReadBytes(s, (unsigned)length, 0);
        }
    }
    s[length] = 0;
    if (!_ok) {
        Strings::free(s);
        return nullptr;
    }
    return s;
}

// ---------------------------------------------------------------------------------------
// Source locations
// ---------------------------------------------------------------------------------------
// A location is written as a long of the header's long size (8 bytes): the line in the low
// 31 bits and, above them, the stream's own key of the file. Each file gets its key with
// the file record that precedes its first location, so every file of a stream restores to
// its own file whatever ids the files have in the saving and the restoring process.

void SaveRestore::SaveLineFile(LineFileWord word)
{
    if (!_ok) return;
    uint64_t key = 0;
    const char *name = LineFile::GetFileName(word);
    if (name) {
        if (!_file_names) _file_names = new Map(STRING_HASH, 0);
        MapItem *item = _file_names->GetItem(name);
        if (item) {
            key = Num(item->Value());
        } else {
            SaveLong(-1);
            SaveString(name);
            SaveString(LineFile::GetAbsFileName(word));
            key = _next_file_key++;
            _file_names->Insert(Strings::dup(name), Word(key));
        }
    }
    uint64_t value = (key << 31) | (uint64_t)LineFile::LineNumber(word);
    SaveInt64((int64_t)value);
}

// Reads a file record (after its -1) and registers the file; answers the name under which
// it is registered (owned by the location tables), or null.
LineFileWord SaveRestore::RestoreFileRecord()
{
    char *name = RestoreString();
    if (_abs_names) Strings::free(RestoreString());
    if (!_ok || !name) {
        Strings::free(name);
        return 0;
    }
    LineFileWord word = LineFile::Encode(name, 0);
    Strings::free(name);
    unsigned id = LineFile::FileId(word);
    const char *shown = LineFile::GetFileName(word);
    if (!id || !shown) return 0;
    if (!_file_names) _file_names = new Map(STRING_HASH, 0);
    MapItem *item = _file_names->GetItem(shown);
    if (item) {
        _file_names->Insert(item->Key(), Word(id), 1);
    } else {
        _file_names->Insert(Strings::dup(shown), Word(id));
    }
    return word;
}

LineFileWord SaveRestore::ResolveLocation(uint32_t line, uint64_t key, const char *announced)
{
    if (!_key2file) _key2file = new Map(NUMBER_HASH, 0);
    const char *name = nullptr;
    if (announced) {
        MapItem *item = _file_names ? _file_names->GetItem(announced) : nullptr;
        if (item && !_key2file->GetItem(Word(key))) _key2file->Insert(Word(key), item->Key());
    }
    name = (const char *)_key2file->GetValue(Word(key));
    unsigned id = (name && _file_names) ? (unsigned)Num(_file_names->GetValue(name)) : 0;
    if (!line && !id) return 0;
    return LineFile::WithFileId((LineFileWord)line, id);
}

LineFileWord SaveRestore::RestoreLineFile()
{
    if (!_ok) return 0;
    auto read_value = [this]() -> int64_t {
        if (_long_size == 8) return (int64_t)ReadRaw64();
        return (int64_t)RestoreLong();
    };
    uint64_t line_mask = (_line_bits >= 63) ? ~0ull : (((uint64_t)1 << _line_bits) - 1);
    if (_location_format == 0) {
        int64_t value = read_value();
        if (!_ok) return 0;
        if (value == 0 && _zero_is_no_location) return 0;
        LineFileWord announced = 0;
        if (value == -1) {
            announced = RestoreFileRecord();
            value = read_value();
            if (!_ok) return 0;
        }
        // A 4-byte location is unsigned: its top bit belongs to the file key.
        uint64_t v = _long_size == 8 ? (uint64_t)value : (uint64_t)(uint32_t)value;
        const char *announced_name = announced ? LineFile::GetFileName(announced) : nullptr;
        uint32_t line = (uint32_t)(v & line_mask & LineFile::LINE_MASK);
        return ResolveLocation(line, v >> _line_bits, announced_name);
    }
    // Formats 1 and 2: a reference to a location restored before, or a full record.
    int64_t value = read_value();
    if (!_ok) return 0;
    if (value != -2) return (LineFileWord)(uintptr_t)GetPointer((uint32_t)value);
    int32_t first = RestoreInteger();
    LineFileWord announced = 0;
    if (first == -1) {
        announced = RestoreFileRecord();
        first = RestoreInteger();
    }
    int32_t line = 0;
    int32_t key = 0;
    if (_location_format & 1) {
        (void)RestoreInteger();
        line = RestoreInteger();
        (void)RestoreInteger();
        key = RestoreInteger();
    } else {
        line = first;
        key = RestoreInteger();
    }
    if (!_ok) return 0;
    const char *announced_name = announced ? LineFile::GetFileName(announced) : nullptr;
    LineFileWord word = ResolveLocation((uint32_t)line & LineFile::LINE_MASK, (uint32_t)key, announced_name);
    if (!_num2pointer) _num2pointer = new Array(2);
    _num2pointer->InsertLast((void *)(uintptr_t)word);
    _pointer_number++;
    DRAVIK_ASSERT((_num2pointer->Size()) == (_pointer_number - (1 << 20)));
    return word;
}

void SaveRestore::ClearLocationTables()
{
    if (_file_names) {
        MapIterator iter;
        for (iter.First(_file_names); MapItem *item = iter.Item(); iter.Next()) {
            Strings::free((char *)item->Key());
        }
        _file_names->Reset();
    }
    if (_key2file) _key2file->Reset();
    _next_file_key = 1;
}

// ---------------------------------------------------------------------------------------
// Pointer numbering
// ---------------------------------------------------------------------------------------

void SaveRestore::RegisterPointer(const void *object)
{
    if (!object || !_ok) return;
    if (!_pointer2num) _pointer2num = new Map(NUMBER_HASH, 0);
    if (_pointer2num->GetItem(object)) {
        Fail();
        return;
    }
    if (!_restore && _pointer_number == 0xFFFFFFFF) {
        EmitCatalogue(MESSAGE_ERROR, Fmt(VBSR_1017));
        Fail();
        return;
    }
    _pointer_number++;
    if (_restore) {
        if (!_num2pointer) _num2pointer = new Array(2);
        _num2pointer->InsertLast(object);
    }
    _pointer2num->Insert(object, Word(_pointer_number));
}

unsigned SaveRestore::IsRegistered(const void *object) const
{
    return (object && _pointer2num && _pointer2num->GetItem(object)) ? 1 : 0;
}

uint32_t SaveRestore::GetPointerNumber(const void *object) const
{
    if (!object || !_pointer2num) return 0;
    return (uint32_t)Num(_pointer2num->GetValue(object));
}

void SaveRestore::SavePointer(const void *object)
{
    if (!_ok) return;
    if (!object) {
        SaveLong(0);
        return;
    }
    uint32_t number = GetPointerNumber(object);
    if (!number) {
        Fail();
        return;
    }
    SaveLong((int32_t)number);
}

void *SaveRestore::GetPointer(uint32_t number) const
{
    if (!_num2pointer) return nullptr;
    uint32_t idx = 0;
    if (_class_tags_as_index) {
        if (number < FIRST_POINTER_NUMBER) return nullptr;
        idx = number - FIRST_POINTER_NUMBER;
    } else {
        if (!number) return nullptr;
        idx = number - 1;
    }
    if (idx >= _num2pointer->Size()) return nullptr;
    return _num2pointer->At(idx);
}

void SaveRestore::ReplacePointer(const void *old_object, const void *new_object)
{
    if (!_ok) return;
    uint32_t number = GetPointerNumber(old_object);
    if (!number || !new_object) {
        Fail();
        return;
    }
    _pointer2num->Remove(old_object);
    _pointer2num->Insert(new_object, Word(number), 1);
    uint32_t idx = number - FIRST_POINTER_NUMBER;
    if (_restore && _num2pointer && idx < _num2pointer->Size()) _num2pointer->Insert(idx, new_object);
}

void SaveRestore::UnregisterPointer(const void *object)
{
    if (!_ok) return;
    uint32_t number = GetPointerNumber(object);
    if (!number) {
        Fail();
        return;
    }
    _pointer2num->Remove(object);
    uint32_t idx = number - FIRST_POINTER_NUMBER;
    if (_restore && _num2pointer && idx < _num2pointer->Size()) _num2pointer->Insert(idx, nullptr);
}

void SaveRestore::ResetPointerRegistration()
{
    if (_pointer2num) _pointer2num->Reset();
    if (_num2pointer) _num2pointer->Reset();
    _pointer_number = 0x100000;
    ClearLocationTables();
}

void SaveRestore::SetPointerStatus(const void *object, uintptr_t status)
{
    if (!object || !status) return;
    if (!_pointer_status) _pointer_status = new Map(POINTER_HASH, 0);
    _pointer_status->Insert(object, Word(status), 1);
}

uintptr_t SaveRestore::GetPointerStatus(const void *object) const
{
    if (!object || !_pointer_status) return 0;
    return (uintptr_t)_pointer_status->GetValue(object);
}

uint32_t SaveRestore::ClassTag(uint32_t index) const
{
    return _class_tags_as_index ? index + CLASS_TAG_BASE : index;
}

// ---------------------------------------------------------------------------------------
// Messages
// ---------------------------------------------------------------------------------------

const char *SaveRestore::MessageIdOf(const char *format)
{
    static Map *ids = nullptr;
    return LookupMessageId(ids, kMessages, sizeof(kMessages) / sizeof(kMessages[0]), format);
}

void SaveRestore::Error(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    MessagePrinter::EmitV(MESSAGE_ERROR, MessageIdOf(format), 0, format, args);
    va_end(args);
}

void SaveRestore::Warning(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    MessagePrinter::EmitV(MESSAGE_WARNING, MessageIdOf(format), 0, format, args);
    va_end(args);
}

void SaveRestore::Info(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    MessagePrinter::EmitV(MESSAGE_INFO, MessageIdOf(format), 0, format, args);
    va_end(args);
}

// ---------------------------------------------------------------------------------------
// Saved-unit file names
// ---------------------------------------------------------------------------------------

char *SaveRestore::EncodeFileName(const char *unit_name, const char *extension)
{
    if (!unit_name) return nullptr;
    unsigned long length = Strings::len(unit_name);
    unsigned long ext_length = Strings::len(extension);
    // Each character takes at most 4; one more for the '.' of the extension.
    char *result = Strings::allocate(length * 4 + ext_length + 1);
    char *out = result;
    const unsigned char *in = (const unsigned char *)unit_name;
    if (IsReservedDeviceName(unit_name)) {
        for (unsigned i = 0; i < 3; i++) AppendOctalEscape(out, in[i]);
        in += 3;
    }
    for (; *in; in++) {
        unsigned char c = *in;
        if ((c >= 'A' && c <= 'Z') || c == '@') {
            *out++ = '@';
            *out++ = (char)(c == '@' ? '@' : c - 'A' + 'a');
        } else if (IsPlainFileNameChar(c)) {
            *out++ = (char)c;
        } else {
            AppendOctalEscape(out, c);
        }
    }
    if (extension) {
        if (extension[0] != '.') *out++ = '.';
        memcpy(out, extension, ext_length);
        out += ext_length;
    }
    *out = 0;
    return result;
}

char *SaveRestore::DecodeFileName(const char *file_name)
{
    if (!file_name) return nullptr;
    unsigned long length = Strings::len(file_name);
    const char *last_dot = strrchr(file_name, '.');
    if (last_dot && last_dot != file_name) length = (unsigned long)(last_dot - file_name);
    char *result = Strings::allocate(length);
    char *out = result;
    unsigned long i = 0;
    while (i < length) {
        unsigned char c = (unsigned char)file_name[i];
        if (c == '@') {
            unsigned char next = i + 1 < length ? (unsigned char)file_name[i + 1] : 0;
            if (next == '@') {
                *out++ = '@';
                i += 2;
            } else if ((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z')) {
                *out++ = (char)(next >= 'a' ? next - 'a' + 'A' : next);
                i += 2;
            } else if (next >= '0' && next <= '7') {
                unsigned value = 0;
                unsigned long j = i + 1;
                for (unsigned digits = 0; digits < 3 && j < length && file_name[j] >= '0' &&
                                          file_name[j] <= '7';
                     digits++, j++) {
                    value = value * 8 + (unsigned)(file_name[j] - '0');
                }
                if (value & 0xFF) *out++ = (char)(value & 0xFF);
                i = j;
            } else {
                i++; // a lone '@' is dropped
            }
            continue;
        }
        if ((c >= 'A' && c <= 'Z') || IsPlainFileNameChar(c)) *out++ = (char)c;
        i++;
    }
    *out = 0;
    return result;
}

// ---------------------------------------------------------------------------------------
// The mapping file
// ---------------------------------------------------------------------------------------

void SaveRestore::ReadMappingFile(const char *path, Map *unit_to_substitute,
                                  Map *substitute_to_unit, SaveRestoreCipher *cipher)
{
    if (!path || !unit_to_substitute || !substitute_to_unit || !FileSystem::IsFile(path)) return;
    SaveRestore stream(path, 1, 0, cipher);
    if (!stream.IsOk()) return;
    uint32_t magic = (uint32_t)stream.RestoreInteger();
    if (!stream.IsOk()) return;
    if (magic != MAPPING_MAGIC) {
        Error(Fmt(VBSR_1010), path);
        return;
    }
    if ((uint32_t)stream.RestoreInteger() != MAPPING_FORMAT) return;
    int32_t count = stream.RestoreInteger();
    for (int32_t i = 0; i < count && stream.IsOk(); i++) {
        char *unit = stream.RestoreString();
        char *substitute = stream.RestoreString();
        if (!stream.IsOk() || !unit || !substitute) {
            Strings::free(unit);
            Strings::free(substitute);
            break;
        }
        // A unit path already present keeps its first substitute.
        if (unit_to_substitute->Insert(unit, substitute)) {
            substitute_to_unit->Insert(substitute, unit);
        } else {
            Strings::free(unit);
            Strings::free(substitute);
        }
    }
    if (stream.IsOk()) stream.RestoreTrailer();
}

void SaveRestore::WriteMappingFile(const char *path, const Map *unit_to_substitute,
                                   const Map * /*substitute_to_unit*/, SaveRestoreCipher *cipher)
{
    if (!path || !unit_to_substitute || !unit_to_substitute->Size()) return;
    SaveRestore stream(path, 0, 0, cipher);
    if (!stream.IsOk()) return;
    stream.SaveInteger((int32_t)MAPPING_MAGIC);
    stream.SaveInteger((int32_t)MAPPING_FORMAT);
    stream.SaveInteger((int32_t)unit_to_substitute->Size());
    MapIterator iter;
    for (iter.First(unit_to_substitute); MapItem *item = iter.Item(); iter.Next()) {
        stream.SaveString((const char *)item->Key());
        stream.SaveString((const char *)item->Value());
    }
}

void SaveRestore::FreeMappingStrings(Map *unit_to_substitute)
{
    if (!unit_to_substitute) return;
    MapIterator iter;
    for (iter.First(unit_to_substitute); MapItem *item = iter.Item(); iter.Next()) {
        Strings::free((char *)item->Key());
        Strings::free((char *)item->Value());
    }
    unit_to_substitute->Reset();
}

char *SaveRestore::MappedFileName(const char *path, const char *mapping_name, unsigned restore,
                                  SaveRestoreCipher *cipher)
{
    if (!path || !mapping_name) return nullptr;
    const char *slash = strrchr(path, '/');
    char *dir = slash ? Strings::allocate((unsigned long)(slash - path)) : nullptr;
    if (dir) {
        memcpy(dir, path, (size_t)(slash - path));
        dir[slash - path] = 0;
    }
    char *mapping_path = dir ? Strings::concat(dir, "/", mapping_name) : Strings::dup(mapping_name);

    Map unit_to_substitute(STRING_HASH, 0);
    Map substitute_to_unit(STRING_HASH, 0);
    ReadMappingFile(mapping_path, &unit_to_substitute, &substitute_to_unit, cipher);

    char *result = nullptr;
    const char *entry = (const char *)unit_to_substitute.GetValue(path);
    unsigned use_path = 0;
    if (entry) {
        result = Strings::dup(entry);
    } else if (restore) {
        use_path = 1;
    } else if (!substitute_to_unit.GetItem(path) && !cipher) {
        if (FileSystem::IsFile(path)) {
            use_path = 1;
        } else if (FILE *probe = fopen(path, "wb")) {
            fclose(probe);
            use_path = 1;
        }
    }
    if (!result && !use_path) {
        // A substitute: the hash of the whole path as a number, with the path's extension.
        const char *last = slash ? slash + 1 : path;
        const char *ext = strrchr(last, '.');
        unsigned long number = HashString(path);
        char *candidate = nullptr;
        for (;;) {
            char digits[32];
            snprintf(digits, sizeof(digits), "%lu", number);
            candidate = dir ? Strings::concat(dir, "/", digits, ext) : Strings::concat(digits, ext);
            if (!substitute_to_unit.GetItem(candidate)) break;
            Strings::free(candidate);
            number = (number + 1) & 0xFFFFFFFFul;
        }
        if (FILE *probe = fopen(candidate, "ab")) {
            fclose(probe);
            char *unit = Strings::dup(path);
            unit_to_substitute.Insert(unit, candidate);
            substitute_to_unit.Insert(candidate, unit);
            WriteMappingFile(mapping_path, &unit_to_substitute, &substitute_to_unit, cipher);
            result = Strings::dup(candidate);
        } else {
            Strings::free(candidate);
        }
    }
    FreeMappingStrings(&unit_to_substitute);
    Strings::free(mapping_path);
    Strings::free(dir);
    return result;
}

unsigned SaveRestore::FileExists(const char *path, unsigned use_mapping, SaveRestoreCipher *cipher)
{
    if (!path) return 0;
    if (FileSystem::IsFile(path)) return 1;
    if (!use_mapping) return 0;
    char *substitute = MappedFileName(path, MAPPING_FILE_NAME, 1, cipher);
    unsigned exists = substitute ? FileSystem::IsFile(substitute) : 0;
    Strings::free(substitute);
    return exists;
}

// ---------------------------------------------------------------------------------------
// SaveRestoreStaticMaps
// ---------------------------------------------------------------------------------------

SaveRestoreStaticMaps::SaveRestoreStaticMaps(unsigned flag)
    : _first(new Map(POINTER_HASH, 2)), _second(new Map(POINTER_HASH, 2)),
      _third(new Map(POINTER_HASH, 2)), _counter(0), _flag(flag)
{
}

void SaveRestoreStaticMaps::Clear()
{
    MapIterator iter;
    for (iter.First(_first); MapItem *item = iter.Item(); iter.Next()) delete (Map *)item->Value();
    _first->Reset();
}

SaveRestoreStaticMaps::~SaveRestoreStaticMaps()
{
    Clear();
    delete _first;
    delete _second;
    delete _third;
    _counter = 0;
}
