// Binary persistence stream: byte encodings, header checks, pointer numbering, locations,
// failure on damaged files, saved-unit file names and the mapping file.
#include "test_tmpdir.h"
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "LineFile.h"
#include "Map.h"
#include "Message.h"
#include "message_recorder.h"
#include "SaveRestore.h"
#include "Strings.h"

namespace {

// Looks through everything recorded since the last clear, so tests that run several cases empty
// the list before each one.
bool HasMessage(const char *id)
{
    for (const RecordedMessage &m : RecordedMessages()) {
        if (m.id == id) return true;
    }
    return false;
}

// Gives the text of the first message with this id, or an empty string if there is none, so a
// search in the result fails cleanly instead of reading null.
std::string MessageText(const char *id)
{
    for (const RecordedMessage &m : RecordedMessages()) {
        if (m.id == id) return m.text;
    }
    return "";
}

// XOR cipher with an 8-byte block, to exercise the plug-in path.
class XorCipher : public SaveRestoreCipher {
public:
    // Id and block size can be chosen: a file records which plug-in wrote it, and a block that
    // does not divide the stream's buffers needs its own test.
    explicit XorCipher(uint32_t id = 0x1234, unsigned block = 8) : _id(id), _block(block) {}
    // Hands out a newly allocated buffer, unlike Decrypt, which writes into one given by the
    // caller.
    unsigned Encrypt(const char *buffer, char **out, unsigned length) override
    {
        *out = Strings::allocate(length);
        for (unsigned i = 0; i < length; i++) (*out)[i] = (char)(buffer[i] ^ 0xA7);
        return length;
    }
    unsigned Decrypt(const char *input, char *output, unsigned length) override
    {
        // XOR with the same byte undoes itself: 0x41 becomes 0xE6 on saving and 0x41 again here.
        for (unsigned i = 0; i < length; i++) output[i] = (char)(input[i] ^ 0xA7);
        return length;
    }
    unsigned BlockSize() const override { return _block; }
    uint32_t Id() const override { return _id; }

private:
    uint32_t _id;
    unsigned _block;
};

class SaveRestoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _dir = hdlx2_test::MakeTempDir("saverestore_test");
        // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs without a
        // directory of its own.
        ASSERT_FALSE(_dir.empty());
        ResetMessagePrinterForTest();
        // File ids are kept for the whole program. Starting from none keeps the locations of one
        // test out of the next.
        LineFile::ResetAll();
    }
    void TearDown() override
    {
        // The recorder comes off and console output is switched on, so tests that follow in the
        // same program get a printer without leftovers from this one.
        MessagePrinter::SetMessageCallback(nullptr);
        MessagePrinter::SetConsoleOutput(1);
        MessagePrinter::ResetErrorCount();
        LineFile::ResetAll();
        EXPECT_TRUE(hdlx2_test::RemoveTempDir(_dir));
    }
    std::string Path(const char *name) const { return _dir + "/" + name; }

    static std::vector<unsigned char> ReadFile(const std::string &path)
    {
        std::vector<unsigned char> bytes;
        FILE *f = fopen(path.c_str(), "rb");
        if (!f) return bytes;
        // Must be int: in an unsigned char the byte 0xFF and EOF could not be told apart, and the
        // files contain 0xFF.
        int c;
        while ((c = fgetc(f)) != EOF) bytes.push_back((unsigned char)c);
        fclose(f);
        return bytes;
    }
    static void WriteFile(const std::string &path, const std::vector<unsigned char> &bytes)
    {
        FILE *f = fopen(path.c_str(), "wb");
        // gtest allows ASSERT only in functions that return void. On failure it leaves this
        // helper, while the calling test goes on.
        ASSERT_NE(f, nullptr);
        if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }

    std::string _dir;
};

// Big-endian header of a file written on a machine of the other byte order, without
// scrambling, followed by the caller's body.
std::vector<unsigned char> ForeignHeader(uint32_t version)
{
    std::vector<unsigned char> b;
    // Puts the highest byte first, with shifts 24, 16, 8 and 0: 0x01020304 is written as 01 02 03
    // 04.
    auto be32 = [&b](uint32_t v) {
        for (int s = 24; s >= 0; s -= 8) b.push_back((unsigned char)(v >> s));
    };
    be32(SaveRestore::MAGIC);
    be32(version);
    be32(0);               // plug-in id
    b.push_back(0x40);     // check word, compact with 4 bytes
    be32(SaveRestore::CHECK_WORD);
    // Longs in the body take 4 bytes, and each test that appends a body to this header writes them
    // that way.
    b.push_back(4);        // long size
    be32(0x01020304);      // save time
    b.push_back(0);        // strings not scrambled
    // This is the fourth byte from the end, and LocationRecordsOfFormatTwo changes it by that
    // position. Adding a byte after it would make that test patch the wrong field.
    b.push_back(0);        // location format
    b.push_back(31);       // line bits
    b.push_back(31);
    b.push_back(0);
    return b;
}

TEST_F(SaveRestoreTest, CompactIntegersHaveTheirByteForms)
{
    // Values from -64 to 63 take one byte in two's complement. Others take the mark 0x40 and four
    // bytes, so 64, which would itself be 0x40, is the first to need the long form.
    struct Case {
        int32_t value;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {5, {0x05}},
        {-1, {0xFF}},
        {63, {0x3F}},
        {-64, {0xC0}},
        {64, {0x40, 0x40, 0x00, 0x00, 0x00}},
        {-65, {0x40, 0xBF, 0xFF, 0xFF, 0xFF}},
        {0x7FFFFFFF, {0x40, 0xFF, 0xFF, 0xFF, 0x7F}},
    };
    std::string path = Path("ints.bin");
    long body = 0;
    {
        SaveRestore out(path.c_str(), 0);
        ASSERT_TRUE(out.IsOk());
        // Read right after opening, when only the header has been written, so this is the offset
        // of the first value.
        body = out.Tell();
        // The end of this scope destroys the stream, which finishes the file with its trailer.
        // Only then can it be read back.
        for (const Case &c : cases) out.SaveInteger(c.value);
    }
    std::vector<unsigned char> file = ReadFile(path);
    size_t pos = (size_t)body;
    for (const Case &c : cases) {
        // Checked first, because making iterators past the end of the file's bytes would be
        // undefined.
        ASSERT_LE(pos + c.bytes.size(), file.size()) << c.value;
        std::vector<unsigned char> got(file.begin() + (long)pos, file.begin() + (long)(pos + c.bytes.size()));
        EXPECT_EQ(got, c.bytes) << "value " << c.value;
        pos += c.bytes.size();
    }
    SaveRestore in(path.c_str(), 1);
    ASSERT_TRUE(in.IsOk());
    for (const Case &c : cases) EXPECT_EQ(in.RestoreInteger(), c.value);
    // The trailer follows the last value directly, so it matches only if each read took exactly
    // the bytes that were written.
    EXPECT_TRUE(in.RestoreTrailer());
}

TEST_F(SaveRestoreTest, NullAndEmptyStringsDiffer)
{
    std::string path = Path("strings.bin");
    long body = 0;
    {
        SaveRestore out(path.c_str(), 0);
        body = out.Tell();
        out.SaveString(nullptr);
        out.SaveString("");
        out.SaveString("abc");
        out.SaveDouble(2.5e-7);
        // Needs more than 32 bits, and is negative, so both the width and the sign have to
        // survive.
        out.SaveInt64(-0x123456789ALL);
        out.SaveLong(-7);
        out.SaveByte(0xAB);
    }
    std::vector<unsigned char> file = ReadFile(path);
    ASSERT_GT(file.size(), (size_t)body + 2);
    // A string starts with its length as a compact integer: -1 stands for null, 0 for empty and 3
    // for abc. That is how the reader gives back null in one case and an empty string in the
    // other.
    EXPECT_EQ(file[(size_t)body], 0xFF);
    EXPECT_EQ(file[(size_t)body + 1], 0x00);
    EXPECT_EQ(file[(size_t)body + 2], 0x03);
    SaveRestore in(path.c_str(), 1);
    ASSERT_TRUE(in.IsOk());
    EXPECT_EQ(in.RestoreString(), nullptr);
    char *empty = in.RestoreString();
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty, "");
    char *abc = in.RestoreString();
    EXPECT_STREQ(abc, "abc");
    EXPECT_DOUBLE_EQ(in.RestoreDouble(), 2.5e-7);
    EXPECT_EQ(in.RestoreInt64(), -0x123456789ALL);
    EXPECT_EQ(in.RestoreLong(), -7);
    EXPECT_EQ(in.RestoreByte(), 0xAB);
    EXPECT_TRUE(in.RestoreTrailer());
    // Restored strings are allocated for the caller, who frees them, the empty one included.
    Strings::free(empty);
    Strings::free(abc);
}

TEST_F(SaveRestoreTest, PointerNumbersStartAboveTheBase)
{
    int a = 0, b = 0, c = 0;
    std::string path = Path("ptr.bin");
    {
        SaveRestore out(path.c_str(), 0);
        out.RegisterPointer(&a);
        out.RegisterPointer(&b);
        // Numbers are handed out in the order of registration from 0x100001 on. Zero means not
        // registered, which is why the third variable gets 0.
        EXPECT_EQ(out.GetPointerNumber(&a), 0x100001u);
        EXPECT_EQ(out.GetPointerNumber(&b), 0x100002u);
        EXPECT_EQ(out.GetPointerNumber(&c), 0u);
        EXPECT_TRUE(out.IsRegistered(&a));
        EXPECT_FALSE(out.IsRegistered(&c));
        out.SavePointer(&b);
        out.SavePointer(nullptr);
        EXPECT_TRUE(out.IsOk());
    }
    SaveRestore in(path.c_str(), 1);
    ASSERT_TRUE(in.IsOk());
    // Numbers are not stored with the objects, so the reader must register in the same order as
    // the writer. With the order changed, the saved number of b would lead to a.
    in.RegisterPointer(&a);
    in.RegisterPointer(&b);
    EXPECT_EQ(in.GetPointer((uint32_t)in.RestoreLong()), &b);
    EXPECT_EQ(in.GetPointer((uint32_t)in.RestoreLong()), nullptr);
    EXPECT_EQ(in.GetPointer(0x100001), &a);
    EXPECT_EQ(in.GetPointer(0), nullptr);
    // The base itself and the number after the last registered object give null without failing
    // the stream.
    EXPECT_EQ(in.GetPointer(0x100000), nullptr);
    EXPECT_EQ(in.GetPointer(0x100003), nullptr);
    // The number stays and the object behind it changes, so references to 0x100001 now lead to c.
    in.ReplacePointer(&a, &c);
    EXPECT_EQ(in.GetPointer(0x100001), &c);
    in.UnregisterPointer(&b);
    EXPECT_EQ(in.GetPointer(0x100002), nullptr);
    in.SetPointerStatus(&c, 3);
    // A second status replaces the first. Setting it needs no registered number, since a was
    // replaced above.
    in.SetPointerStatus(&c, 5);
    in.SetPointerStatus(&a, 0);
    EXPECT_EQ(in.GetPointerStatus(&c), 5u);
    EXPECT_EQ(in.GetPointerStatus(&a), 0u);
    // The tag puts the index under the two top bits: 7 becomes 0xC0000007, and ClassIndex takes it
    // back to 7.
    EXPECT_EQ(in.ClassTag(7), 0xC0000007u);
    EXPECT_EQ(SaveRestore::ClassIndex(0xC0000007u), 7u);
    EXPECT_TRUE(in.IsOk());
    // Forgets the objects and starts numbering again, so b now gets 0x100001, the number that a
    // had before.
    in.ResetPointerRegistration();
    EXPECT_EQ(in.GetPointer(0x100001), nullptr);
    in.RegisterPointer(&b);
    EXPECT_EQ(in.GetPointer(0x100001), &b);
    // Registering an object twice is a failure.
    in.RegisterPointer(&b);
    EXPECT_FALSE(in.IsOk());
}

TEST_F(SaveRestoreTest, PointersWithoutNumberFailTheStream)
{
    int a = 0, b = 0;
    std::string path = Path("unreg.bin");
    {
        SaveRestore out(path.c_str(), 0);
        // An object without a number cannot be written as a reference, so the stream fails here
        // instead of storing something unreadable.
        out.SavePointer(&a);
        EXPECT_FALSE(out.IsOk());
    }
    {
        // Writes a whole file at the same path, since the reading cases below need one that opens
        // without error.
        SaveRestore out(path.c_str(), 0);
        out.SaveInteger(1);
    }
    struct Case {
        const char *what;
        void (*action)(SaveRestore &, int *, int *);
    } cases[] = {
        {"replace", [](SaveRestore &s, int *x, int *y) { s.ReplacePointer(x, y); }},
        {"unregister", [](SaveRestore &s, int *x, int *) { s.UnregisterPointer(x); }},
    };
    for (const Case &c : cases) {
        // Each case opens its own stream, because a failed stream stays failed and would hide the
        // result of the next case.
        SaveRestore in(path.c_str(), 1);
        ASSERT_TRUE(in.IsOk()) << c.what;
        c.action(in, &a, &b);
        EXPECT_FALSE(in.IsOk()) << c.what;
    }
}

TEST_F(SaveRestoreTest, SeekReturnsToARecordedPosition)
{
    std::string path = Path("seek.bin");
    long second = 0;
    {
        SaveRestore out(path.c_str(), 0);
        out.SaveString("first");
        // Taken between two values. A position is only of use to Seek if reading starts at the
        // beginning of a value.
        second = out.Tell();
        out.SaveString("second");
        out.SaveInteger(1000);
    }
    SaveRestore in(path.c_str(), 1);
    Strings::free(in.RestoreString());
    EXPECT_EQ(in.Tell(), second);
    // Reads beyond the recorded position first, so that the Seek really goes back.
    char *s2 = in.RestoreString();
    EXPECT_EQ(in.RestoreInteger(), 1000);
    in.Seek(second);
    EXPECT_EQ(in.Tell(), second);
    char *again = in.RestoreString();
    EXPECT_STREQ(again, "second");
    EXPECT_STREQ(s2, "second");
    Strings::free(s2);
    Strings::free(again);
    EXPECT_EQ(in.RestoreInteger(), 1000);
    // After going back, the stream reads on to the end as usual and the trailer still matches.
    EXPECT_TRUE(in.RestoreTrailer());
}

TEST_F(SaveRestoreTest, ByteReversedFileRestores)
{
    std::vector<unsigned char> file = ForeignHeader(SaveRestore::VERSION);
    const unsigned char body[] = {
        0x40, 0x12, 0x34, 0x56, 0x78,                   // compact 0x12345678
        0x01, 0x02, 0x03, 0x04,                         // long 0x01020304
        0x03, 'a', 'b', 'c',                            // string, bytes as they are
        0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, // int64 0x100000002
        0x07,                                           // compact 7
    };
    file.insert(file.end(), body, body + sizeof(body));
    // The trailer takes five bytes: the mark of the long compact form, then the magic number with
    // its highest byte first.
    file.push_back(0x40); // trailer: the magic, compact, in the writer's order
    for (int s = 24; s >= 0; s -= 8) file.push_back((unsigned char)(SaveRestore::MAGIC >> s));
    std::string path = Path("foreign.bin");
    WriteFile(path, file);

    SaveRestore in(path.c_str(), 1);
    ASSERT_TRUE(in.IsOk());
    // The stream finds the byte order from the header by itself; the reading calls below are the
    // same as for a file written on this machine.
    EXPECT_TRUE(in.IsByteSwapped());
    EXPECT_EQ(in.SaveTime(), 0x01020304u);
    EXPECT_EQ(in.RestoreInteger(), 0x12345678);
    EXPECT_EQ(in.RestoreLong(), 0x01020304);
    char *s = in.RestoreString();
    EXPECT_STREQ(s, "abc");
    Strings::free(s);
    // All eight bytes are reversed as one value. Reversing the two halves separately would give
    // 0x200000001.
    EXPECT_EQ(in.RestoreInt64(), 0x100000002LL);
    EXPECT_EQ(in.RestoreInteger(), 7);
    EXPECT_TRUE(in.RestoreTrailer());
}

TEST_F(SaveRestoreTest, UnsupportedVersionsFail)
{
    // One version above and one below the supported range. The old one also brings a second
    // message with further information.
    struct Case {
        uint32_t version;
        const char *id;
        const char *text;
        const char *info_id;
    } cases[] = {
        {0xA000000C, "VBSR-1016", "later SaveRestore version a000000c", nullptr},
        {0xA0000003, "VBSR-1013", "SaveRestore version a0000003 which is no longer supported", "VBSR-1012"},
    };
    for (const Case &c : cases) {
        RecordedMessages().clear();
        std::string path = Path("version.bin");
        // The file ends after the header, so the refusal has to come from the version and not from
        // the body.
        WriteFile(path, ForeignHeader(c.version));
        SaveRestore in(path.c_str(), 1);
        EXPECT_FALSE(in.IsOk()) << c.id;
        EXPECT_TRUE(HasMessage(c.id)) << c.id;
        EXPECT_NE(MessageText(c.id).find(c.text), std::string::npos) << MessageText(c.id);
        if (c.info_id) {
            EXPECT_TRUE(HasMessage(c.info_id)) << c.info_id;
        }
        // Reading from a refused stream is allowed and gives 0, so callers may check IsOk once
        // after a series of reads.
        EXPECT_EQ(in.RestoreInteger(), 0);
    }
}

TEST_F(SaveRestoreTest, OpeningFailuresAreReported)
{
    std::string plain = Path("plain.txt");
    // Twelve bytes of plain text and a single byte get the same id: a wrong start and a file too
    // short to have one are treated alike.
    WriteFile(plain, {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '\n'});
    std::string tiny = Path("tiny.bin");
    WriteFile(tiny, {0x12});
    struct Case {
        std::string path;
        unsigned restore;
        const char *id;
    } cases[] = {
        {Path("missing.bin"), 1, "VBSR-1000"},
        {_dir, 1, "VBSR-1001"},
        {plain, 1, "VBSR-1004"},
        {tiny, 1, "VBSR-1004"},
        {Path("no/such/dir/x.bin"), 0, "VBSR-1003"},
    };
    for (const Case &c : cases) {
        RecordedMessages().clear();
        SaveRestore stream(c.path.c_str(), c.restore);
        EXPECT_FALSE(stream.IsOk()) << c.path;
        EXPECT_TRUE(HasMessage(c.id)) << c.path << " expected " << c.id;
        // A stream that did not open still answers calls, with position 0.
        EXPECT_EQ(stream.Tell(), 0);
    }
}

// Every byte of the header damaged (each bit flipped, and each made a byte that starts no
// compact integer): the file opens, or it is refused with an error, never silently.
TEST_F(SaveRestoreTest, DamagedHeaderRefusedWithAnError)
{
    std::string path = Path("header.bin");
    long body = 0;
    {
        SaveRestore out(path.c_str(), 0);
        body = out.Tell();
        out.SaveInteger(7);
    }
    // The undamaged bytes are kept, so each variant differs from a valid file in one byte and
    // damage does not add up.
    const std::vector<unsigned char> whole = ReadFile(path);
    ASSERT_GT(body, 12);
    unsigned refused = 0;
    for (long at = 0; at < body; at++)
        for (unsigned variant = 0; variant < 10; variant++) {
            std::vector<unsigned char> file = whole;
            // Variants 0 to 7 flip one bit each: 0x40 becomes 0x41 for variant 0. Variants 8 and 9
            // put in 0x60 and 0xBF, both outside the one-byte values and different from the mark
            // 0x40.
            file[(size_t)at] = variant < 8 ? (unsigned char)(file[(size_t)at] ^ (1u << variant)) : variant == 8 ? 0x60 : 0xBF;
            WriteFile(path, file);
            RecordedMessages().clear();
            MessagePrinter::ResetErrorCount();
            SaveRestore in(path.c_str(), 1);
            // A change that leaves the header acceptable is no failure of this test. What matters
            // is that a refusal comes with an error.
            if (in.IsOk()) continue;
            refused++;
            bool error = false;
            // Accepts any message id, but the type must be an error: a warning or a remark alone
            // would leave the refusal unexplained.
            for (const RecordedMessage &m : RecordedMessages()) error |= m.type == MESSAGE_ERROR;
            EXPECT_TRUE(error) << "byte " << at << " variant " << variant;
        }
    // Guards against a loop that proves nothing because every damaged file opened: on average more
    // than one variant per header byte must be refused.
    EXPECT_GT(refused, (unsigned)body);
}

TEST_F(SaveRestoreTest, CorruptCompactByteFailsEveryLaterRead)
{
    std::string path = Path("corrupt.bin");
    long body = 0;
    {
        SaveRestore out(path.c_str(), 0);
        body = out.Tell();
        out.SaveInteger(1);
        out.SaveInteger(2);
        out.SaveString("x");
    }
    std::vector<unsigned char> file = ReadFile(path);
    // The first value was one byte long, so this replaces all of it. 0x60 is neither a one-byte
    // value nor the mark of the long form.
    file[(size_t)body] = 0x60;
    WriteFile(path, file);
    SaveRestore in(path.c_str(), 1);
    ASSERT_TRUE(in.IsOk());
    EXPECT_EQ(in.RestoreInteger(), 0);
    EXPECT_FALSE(in.IsOk());
    // The bytes of 2 and x are still intact, but the failure sticks: later reads return zero or
    // null without looking at them.
    EXPECT_EQ(in.RestoreInteger(), 0);
    EXPECT_EQ(in.RestoreString(), nullptr);
    EXPECT_EQ(in.RestoreByte(), 0);
    EXPECT_EQ(in.RestoreLineFile(), 0u);
    EXPECT_FALSE(in.RestoreTrailer());
}

TEST_F(SaveRestoreTest, TruncatedOrExtendedFileIsReported)
{
    std::string path = Path("whole.bin");
    {
        SaveRestore out(path.c_str(), 0);
        out.SaveInteger(1000);
        out.SaveString("a string of some length");
        out.SaveInt64(42);
    }
    // Kept as the base for every case, so each damaged copy starts from the same valid bytes.
    const std::vector<unsigned char> whole = ReadFile(path);
    struct Case {
        const char *what;
        // The trailer is 5 bytes and the int64 before it 8. Cutting 12 removes the trailer and 7
        // bytes of the number, while cutting 5 removes the trailer alone.
        size_t cut;                       // bytes removed from the end
        std::vector<unsigned char> extra; // bytes appended
        bool body_ok;                     // the body restores completely
    } cases[] = {
        {"cut inside the body", 12, {}, false},
        {"trailer missing", 5, {}, true},
        {"trailer damaged", 1, {0x00}, true},
        {"bytes after the trailer", 0, {0x00}, true},
    };
    for (const Case &c : cases) {
        RecordedMessages().clear();
        std::vector<unsigned char> bytes(whole.begin(), whole.end() - (long)c.cut);
        // Removing one byte and adding a zero keeps the length but changes the trailer, so the
        // damage cannot be found from the file size.
        bytes.insert(bytes.end(), c.extra.begin(), c.extra.end());
        std::string damaged = Path("damaged.bin");
        WriteFile(damaged, bytes);
        SaveRestore in(damaged.c_str(), 1);
        ASSERT_TRUE(in.IsOk()) << c.what;
        EXPECT_EQ(in.RestoreInteger(), 1000) << c.what;
        char *s = in.RestoreString();
        int64_t v = in.RestoreInt64();
        // Separates the two kinds of damage: only a cut body fails during the reads, while the
        // other cases are still fine up to this point.
        EXPECT_EQ(in.IsOk() != 0, c.body_ok) << c.what;
        if (c.body_ok) {
            EXPECT_STREQ(s, "a string of some length") << c.what;
            EXPECT_EQ(v, 42) << c.what;
        } else {
            EXPECT_EQ(v, 0) << c.what;
        }
        Strings::free(s);
        // This is the call that finds a missing, wrong or overlong ending. Without it, three of
        // the four damaged files would look fully restored.
        EXPECT_FALSE(in.RestoreTrailer()) << c.what;
        EXPECT_FALSE(in.IsOk()) << c.what;
        EXPECT_TRUE(HasMessage("VBSR-1009")) << c.what;
        EXPECT_NE(MessageText("VBSR-1009").find("damaged.bin' is not fully restored"), std::string::npos);
    }
    // The same reads on the undamaged file succeed, so the failures above come from the damage.
    SaveRestore in(path.c_str(), 1);
    EXPECT_EQ(in.RestoreInteger(), 1000);
    Strings::free(in.RestoreString());
    EXPECT_EQ(in.RestoreInt64(), 42);
    EXPECT_TRUE(in.RestoreTrailer());
}

TEST_F(SaveRestoreTest, LongsBeyondThirtyOneBitsAreRefused)
{
    std::string path = Path("long.bin");
    {
        SaveRestore out(path.c_str(), 0);
        // Longs are 8 bytes in this file, so an int64 can stand in their place. 0x80000000 is one
        // more than the largest value of 31 bits.
        out.SaveInt64(0x80000000LL);
    }
    SaveRestore in(path.c_str(), 1);
    EXPECT_EQ(in.LongSize(), 8u);
    // The value is refused with 0 and a message rather than cut down to 32 bits, where it would
    // turn negative.
    EXPECT_EQ(in.RestoreLong(), 0);
    EXPECT_FALSE(in.IsOk());
    EXPECT_TRUE(HasMessage("VBSR-1015"));
}

TEST_F(SaveRestoreTest, LocationsOfManyFilesRestoreToTheirOwnFiles)
{
    const char *files[] = {"src/a.v", "src/b.v", "lib/c.v", "d.vhd", "src/e.v"};
    // The third entry is the largest line that fits the 31 line bits; the others are ordinary
    // lines.
    const unsigned lines[] = {10, 1, 0x7FFFFFFF, 77, 3};
    std::vector<LineFileWord> saved;
    for (unsigned i = 0; i < 5; i++) saved.push_back(LineFile::Encode(files[i], lines[i]));
    saved.push_back(LineFile::Encode(files[1], 99));   // second location of a file
    saved.push_back(LineFile::FileOnly(saved[3]));     // names only a file
    saved.push_back(LineFile::Encode(nullptr, 5));     // a line without file
    saved.push_back(0);                                // no location

    std::string path = Path("loc.bin");
    long second_cost = 0;
    {
        SaveRestore out(path.c_str(), 0);
        for (unsigned i = 0; i < saved.size(); i++) {
            long before = out.Tell();
            out.SaveLineFile(saved[i]);
            // Entry 5 is the second location in src/b.v, whose name went into the file with entry
            // 1. Its cost is therefore that of the location word alone.
            if (i == 5) second_cost = out.Tell() - before;
        }
        ASSERT_TRUE(out.IsOk());
    }
    EXPECT_EQ(second_cost, 8) << "a file already announced is written without its record";

    // Forgets all files, as if the reading were done by a new program.
    LineFile::ResetAll();
    // Other files take the low ids, so the restored files get ids other than the saved ones.
    LineFile::Encode("other1.v", 1);
    LineFile::Encode("other2.v", 1);
    LineFile::Encode("other3.v", 1);

    SaveRestore in(path.c_str(), 1);
    ASSERT_TRUE(in.IsOk());
    struct Expect {
        const char *file;
        unsigned line;
    } expected[] = {{"src/a.v", 10}, {"src/b.v", 1},  {"lib/c.v", 0x7FFFFFFF}, {"d.vhd", 77},
                    {"src/e.v", 3},  {"src/b.v", 99}, {"d.vhd", 0},            {nullptr, 5},
                    {nullptr, 0}};
    for (unsigned i = 0; i < saved.size(); i++) {
        // Names and line numbers are compared rather than the words: the file ids differ from the
        // saved ones, so the same place now has another word.
        LineFileWord word = in.RestoreLineFile();
        const char *name = LineFile::GetFileName(word);
        if (expected[i].file) {
            EXPECT_STREQ(name, expected[i].file) << "location " << i;
        } else {
            EXPECT_EQ(name, nullptr) << "location " << i;
        }
        EXPECT_EQ(LineFile::LineNumber(word), expected[i].line) << "location " << i;
    }
    EXPECT_EQ(LineFile::IsFileOnly(LineFile::Encode("d.vhd", 0)), 1u);
    EXPECT_TRUE(in.RestoreTrailer());
}

// Files with 4-byte longs keep the lowest bit of the file key above the 31 line bits.
TEST_F(SaveRestoreTest, FourByteLocationsOfForeignFilesRestore)
{
    std::vector<unsigned char> file = ForeignHeader(SaveRestore::VERSION);
    const unsigned char body[] = {
        0xFF, 0xFF, 0xFF, 0xFF,           // long -1: a file record
        0x03, 'a', '.', 'v', 0x00,        // name, empty absolute name
        0x80, 0x00, 0x00, 0x0C,           // key 1, line 12
        0x80, 0x00, 0x00, 0x14,           // key 1, line 20
        0xFF, 0xFF, 0xFF, 0xFF,           // another file
        0x03, 'b', '.', 'v', 0x00,
        0x00, 0x00, 0x00, 0x07,           // key 0, line 7
        0x80, 0x00, 0x00, 0x01,           // key 1 again: still a.v
        0x00, 0x00, 0x00, 0x00,           // no location
    };
    file.insert(file.end(), body, body + sizeof(body));
    std::string path = Path("foreign_loc.bin");
    WriteFile(path, file);
    SaveRestore in(path.c_str(), 1);
    ASSERT_TRUE(in.IsOk());
    struct Expect {
        const char *file;
        unsigned line;
    } expected[] = {{"a.v", 12}, {"a.v", 20}, {"b.v", 7}, {"a.v", 1}, {nullptr, 0}};
    // The fourth location uses key 1 after b.v was announced under key 0, so the reader must
    // remember both files and not just the latest.
    for (const Expect &e : expected) {
        LineFileWord word = in.RestoreLineFile();
        if (e.file) {
            EXPECT_STREQ(LineFile::GetFileName(word), e.file) << e.line;
        } else {
            EXPECT_EQ(word, 0u);
        }
        EXPECT_EQ(LineFile::LineNumber(word), e.line);
    }
    EXPECT_TRUE(in.IsOk());
}

// Location format 2: full records registered as pointers, later ones referring back.
TEST_F(SaveRestoreTest, LocationRecordsOfFormatTwo)
{
    std::vector<unsigned char> file = ForeignHeader(SaveRestore::VERSION);
    // Changes the location format in the shared header. The position counts from the end, where
    // three more bytes follow it.
    file[file.size() - 4] = 2; // location format
    // The third location is just the number 0x00100001, the first that registration gives out, so
    // reading a full location must also register it. The last one repeats key 5 without a file
    // record and relies on the name read earlier.
    const unsigned char body[] = {
        0xFF, 0xFF, 0xFF, 0xFE,     // long -2: a full location
        0xFF,                       // compact -1: a file record follows
        0x03, 'f', '.', 'v', 0x00,  // name, absolute name
        0x09,                       // line 9
        0x05,                       // file key 5
        0x00, 0x10, 0x00, 0x01,     // the location registered first
        0xFF, 0xFF, 0xFF, 0xFE,     // another full location of the same key
        0x11, 0x05,                 // line 17, key 5
    };
    file.insert(file.end(), body, body + sizeof(body));
    std::string path = Path("format2.bin");
    WriteFile(path, file);
    SaveRestore in(path.c_str(), 1);
    ASSERT_TRUE(in.IsOk());
    LineFileWord first = in.RestoreLineFile();
    LineFileWord again = in.RestoreLineFile();
    LineFileWord second = in.RestoreLineFile();
    EXPECT_STREQ(LineFile::GetFileName(first), "f.v");
    EXPECT_EQ(LineFile::LineNumber(first), 9u);
    // A reference gives the identical word, not merely an equal place.
    EXPECT_EQ(again, first);
    EXPECT_STREQ(LineFile::GetFileName(second), "f.v");
    EXPECT_EQ(LineFile::LineNumber(second), 17u);
    EXPECT_TRUE(in.IsOk());
}

TEST_F(SaveRestoreTest, FileRecordsStartAgainAfterResetPointerRegistration)
{
    LineFileWord a = LineFile::Encode("a.v", 4);
    LineFileWord b = LineFile::Encode("b.v", 6);
    std::string path = Path("graphs.bin");
    {
        SaveRestore out(path.c_str(), 0);
        out.SaveLineFile(a);
        out.SaveLineFile(b);
        // Starts a new independent part: files announced before count as unknown again, so their
        // records are written once more.
        out.ResetPointerRegistration();
        out.SaveLineFile(b);
        out.SaveLineFile(a);
    }
    LineFile::ResetAll();
    SaveRestore in(path.c_str(), 1);
    LineFileWord r1 = in.RestoreLineFile();
    LineFileWord r2 = in.RestoreLineFile();
    // The reader must reset at the same point as the writer, or the two would disagree about which
    // keys are already known.
    in.ResetPointerRegistration();
    LineFileWord r3 = in.RestoreLineFile();
    LineFileWord r4 = in.RestoreLineFile();
    EXPECT_STREQ(LineFile::GetFileName(r1), "a.v");
    EXPECT_STREQ(LineFile::GetFileName(r2), "b.v");
    // The second part has the files in the other order, so each name must come from its own record
    // and not from the position in the first part.
    EXPECT_STREQ(LineFile::GetFileName(r3), "b.v");
    EXPECT_STREQ(LineFile::GetFileName(r4), "a.v");
    EXPECT_EQ(LineFile::LineNumber(r4), 4u);
    EXPECT_TRUE(in.RestoreTrailer());
}

TEST_F(SaveRestoreTest, CipherPlugInKinds)
{
    XorCipher cipher;
    std::string enc = Path("enc.bin");
    std::string plain = Path("plain.bin");
    {
        SaveRestore out(enc.c_str(), 0, 0, &cipher);
        // The plug-in is the fourth argument. The one before it asks for the mapping file and is 0
        // here.
        EXPECT_TRUE(out.IsEncrypted());
        out.SaveInteger(123456);
        out.SaveString("secret");
    }
    {
        SaveRestore out(plain.c_str(), 0);
        out.SaveInteger(9);
    }
    {
        SaveRestore in(enc.c_str(), 1, 0, &cipher);
        ASSERT_TRUE(in.IsOk());
        EXPECT_EQ(in.RestoreInteger(), 123456);
        char *s = in.RestoreString();
        EXPECT_STREQ(s, "secret");
        Strings::free(s);
        EXPECT_TRUE(in.RestoreTrailer());
    }
    {
        // Without a plug-in the encrypted file is refused at opening, before any body is read.
        SaveRestore in(enc.c_str(), 1);
        EXPECT_FALSE(in.IsOk());
        EXPECT_TRUE(HasMessage("VBSR-1006"));
    }
    {
        RecordedMessages().clear();
        // The other way round is only a warning: the plug-in is set aside, the stream counts as
        // not encrypted and the values read normally.
        SaveRestore in(plain.c_str(), 1, 0, &cipher);
        EXPECT_TRUE(HasMessage("VBSR-1011"));
        ASSERT_TRUE(in.IsOk());
        EXPECT_FALSE(in.IsEncrypted());
        EXPECT_EQ(in.RestoreInteger(), 9);
        EXPECT_TRUE(in.RestoreTrailer());
    }
    {
        // A warning raised to an error ends the restore.
        RecordedMessages().clear();
        // Must be set before the stream is opened, since the message comes from the constructor.
        // It is cleared below because the setting belongs to the printer and not to the stream.
        MessagePrinter::SetTypeOfId("VBSR-1011", MESSAGE_ERROR);
        SaveRestore in(plain.c_str(), 1, 0, &cipher);
        EXPECT_FALSE(in.IsOk());
        MessagePrinter::ClearTypeOfId("VBSR-1011");
    }
    {
        RecordedMessages().clear();
        // Keeps the id and block size of the cipher that saved the file and differs only in the
        // key byte, so the file looks acceptable until its contents are decrypted.
        struct BadCipher : XorCipher {
            unsigned Decrypt(const char *input, char *output, unsigned length) override
            {
                for (unsigned i = 0; i < length; i++) output[i] = (char)(input[i] ^ 0x11);
                return length;
            }
        } wrong;
        SaveRestore in(enc.c_str(), 1, 0, &wrong);
        EXPECT_FALSE(in.IsOk());
        EXPECT_TRUE(HasMessage("VBSR-1008"));
    }
}

// Bodies of several buffers: values straddle the buffer boundaries, with and without a
// plug-in whose block size does not divide the buffer size.
TEST_F(SaveRestoreTest, LargeBodiesRoundTrip)
{
    // The same id with two block sizes. 7 does not divide any power of two, so blocks and buffer
    // ends do not line up.
    XorCipher block8(0x77, 8), block7(0x77, 7);
    SaveRestoreCipher *ciphers[] = {nullptr, &block8, &block7};
    for (SaveRestoreCipher *cipher : ciphers) {
        std::string path = Path("large.bin");
        const unsigned count = 20000;
        {
            SaveRestore out(path.c_str(), 0, 0, cipher);
            for (unsigned i = 0; i < count; i++) {
                // The product wraps modulo 2 to the 32nd and spreads over both signs: 0 gives 0 in
                // one byte, 1 gives -1640531535 in the long form.
                out.SaveInteger((int32_t)(i * 2654435761u));
                // Lengths run from 0 to 36, so the values shift against the buffer ends from one
                // round to the next. The first text is empty.
                std::string text(i % 37, (char)('a' + i % 26));
                out.SaveString(text.c_str());
                out.SaveByte((unsigned char)i);
                // Flushes after values 1000, 2000 and so on, with the reader doing the same below
                // at the same places.
                if (i % 1000 == 999) out.Flush();
            }
            ASSERT_TRUE(out.IsOk());
        }
        SaveRestore in(path.c_str(), 1, 0, cipher);
        ASSERT_TRUE(in.IsOk());
        unsigned bad = 0;
        // Holds the failing index plus one, so that 0 can mean no mismatch even though counting
        // starts at 0. The loop stops at the first bad round, since all later ones would be off
        // too.
        for (unsigned i = 0; i < count && !bad; i++) {
            if (in.RestoreInteger() != (int32_t)(i * 2654435761u)) bad = i + 1;
            char *text = in.RestoreString();
            // A null string is given a text of its own, so it cannot pass for the empty one
            // expected when i is a multiple of 37.
            if (std::string(text ? text : "<null>") != std::string(i % 37, (char)('a' + i % 26))) bad = i + 1;
            Strings::free(text);
            if (in.RestoreByte() != (unsigned char)i) bad = i + 1;
            if (i % 1000 == 999) in.Flush();
        }
        EXPECT_EQ(bad, 0u) << "block " << (cipher ? cipher->BlockSize() : 0);
        EXPECT_TRUE(in.RestoreTrailer()) << "block " << (cipher ? cipher->BlockSize() : 0);
    }
}

TEST_F(SaveRestoreTest, MessageIdsComeFromTheFormats)
{
    // The id is found from the format with its placeholder still in it, not from the finished
    // message.
    EXPECT_STREQ(SaveRestore::MessageIdOf("cannot find file '%s'"), "VBSR-1000");
    EXPECT_STREQ(SaveRestore::MessageIdOf("object model is too large to be saved"), "VBSR-1017");
    EXPECT_EQ(SaveRestore::MessageIdOf("some other text"), nullptr);
    EXPECT_EQ(SaveRestore::MessageIdOf(nullptr), nullptr);
    // The catalogue: 16 ids, each once.
    unsigned count = 0;
    Map ids(STRING_HASH, 0);
// Expands once for each entry of the catalogue. #num next to a string literal joins to one text
// such as VBSR-1000, and Insert fails if that id was there already.
#define VBSR_MSG(num, kind, text)                                        \
    count++;                                                             \
    EXPECT_TRUE(ids.Insert("VBSR-" #num, text)) << "duplicate " << num; \
    EXPECT_STREQ(SaveRestore::MessageIdOf(text), "VBSR-" #num);
#include "SaveRestoreMessages.def"
#undef VBSR_MSG
    EXPECT_EQ(count, 16u);
}

TEST_F(SaveRestoreTest, StaticMapsOwnTheirInnerMaps)
{
    SaveRestoreStaticMaps maps(1);
    int key = 0;
    // The inner map is handed over: the first map's side frees it on Clear or at the end, so the
    // test must not delete it.
    maps.First()->Insert(&key, new Map(POINTER_HASH, 2));
    // The second map holds a pointer to a local variable here. That is only possible because its
    // values are not freed.
    maps.Second()->Insert(&key, &key);
    EXPECT_EQ(maps.Flag(), 1u);
    // Gives the current number and then moves on, so the first call returns 0 and the counter
    // stands at 1.
    EXPECT_EQ(maps.NextCounter(), 0u);
    EXPECT_EQ(maps.Counter(), 1u);
    maps.Clear();
    EXPECT_EQ(maps.First()->Size(), 0u);
    // Clear empties only the first map.
    EXPECT_EQ(maps.Second()->Size(), 1u);
    maps.First()->Insert(&key, new Map(POINTER_HASH, 2)); // freed by the destructor
}

// ---- Saved-unit file names ----

TEST(SaveRestoreFileNames, EncodeAndDecode)
{
    // An upper-case letter becomes @ and its lower-case form, so Top and top differ even where
    // file names ignore case. Other special characters become @ and three octal digits: the slash
    // has code 47, octal 057. A literal @ is doubled.
    struct Case {
        const char *name;
        const char *ext;
        const char *encoded;
    } cases[] = {
        {"Top", ".vdb", "@top.vdb"},
        {"top", "vdb", "top.vdb"},
        {"a/b", nullptr, "a@057b"},
        {"con", nullptr, "@143@157@156"},
        {"con.x", nullptr, "@143@157@156.x"},
        {"com1", ".vdb", "@143@157@155" "1.vdb"},
        {"lpt9.x", nullptr, "@154@160@164" "9.x"},
        {"com0", nullptr, "com0"},
        {"com10", nullptr, "com10"},
        {"console", nullptr, "console"},
        {"CON", nullptr, "@c@o@n"},
        {"a@b", nullptr, "a@@b"},
        {"x y", nullptr, "x@040y"},
        {"a.b", ".vdb", "a.b.vdb"},
        {"r$(1)~", nullptr, "r$(1)~"},
        {"\\esc ", ".v", "@134esc@040.v"},
    };
    for (const Case &c : cases) {
        // Names that Windows reserves for devices are judged by the part before the dot and get
        // their letters written in octal. com0, com10 and console are not reserved and stay as
        // they are.
        char *encoded = SaveRestore::EncodeFileName(c.name, c.ext);
        EXPECT_STREQ(encoded, c.encoded) << c.name;
        // Decoding drops what follows the last dot. For a name saved without an extension that
        // would remove part of the name itself, as .x from con.x, so only the other cases are
        // compared.
        if (c.ext) {
            char *decoded = SaveRestore::DecodeFileName(encoded);
            EXPECT_STREQ(decoded, c.name) << c.encoded;
            Strings::free(decoded);
        }
        Strings::free(encoded);
    }
    // These file names need not come from the encoder: a leading dot does not start an extension,
    // a missing one is accepted, and the # is dropped.
    struct Decode {
        const char *file;
        const char *name;
    } decodes[] = {
        {"@top.vdb", "Top"}, {"a.b.vdb", "a.b"}, {".hidden", ".hidden"}, {"", ""},
        {"noext", "noext"}, {"a@057b.x", "a/b"},
        {"@143@157@156", "con"}, {"a#b", "ab"}, {"@@.x", "@"},
    };
    for (const Decode &d : decodes) {
        char *decoded = SaveRestore::DecodeFileName(d.file);
        EXPECT_STREQ(decoded, d.name) << d.file;
        Strings::free(decoded);
    }
    EXPECT_EQ(SaveRestore::EncodeFileName(nullptr, ".vdb"), nullptr);
    EXPECT_EQ(SaveRestore::DecodeFileName(nullptr), nullptr);
}

TEST(SaveRestoreFileNames, EveryByteRoundTrips)
{
    char name[256];
    unsigned n = 0;
    // Starts at 1 because a zero byte would end the string. The 255 characters and the terminator
    // exactly fill the array.
    for (unsigned c = 1; c < 256; c++) name[n++] = (char)c;
    name[n] = 0;
    char *encoded = SaveRestore::EncodeFileName(name, ".vdb");
    // None of the characters that separate directories or drives may remain, or the encoded name
    // could point to another place.
    for (const char *p = encoded; *p; p++) {
        EXPECT_NE(*p, '/');
        EXPECT_NE(*p, '\\');
        EXPECT_NE(*p, ':');
    }
    char *decoded = SaveRestore::DecodeFileName(encoded);
    EXPECT_STREQ(decoded, name);
    Strings::free(encoded);
    Strings::free(decoded);
}

TEST_F(SaveRestoreTest, MappingFileIsWrittenAndReadBack)
{
    std::string mapping = Path(SaveRestore::MAPPING_FILE_NAME);
    Map units(STRING_HASH, 0);
    Map substitutes(STRING_HASH, 0);
    std::string u1 = Path("Top.vdb"), s1 = Path("123.vdb");
    std::string u2 = Path("x.vdb"), s2 = Path("456.vdb");
    // The key is the path the program asks for and the value is the path really used.
    units.Insert(u1.c_str(), s1.c_str());
    units.Insert(u2.c_str(), s2.c_str());
    SaveRestore::WriteMappingFile(mapping.c_str(), &units, &substitutes, nullptr);

    Map read_units(STRING_HASH, 0);
    Map read_substitutes(STRING_HASH, 0);
    SaveRestore::ReadMappingFile(mapping.c_str(), &read_units, &read_substitutes, nullptr);
    ASSERT_EQ(read_units.Size(), 2u);
    // Entries come back in the order in which they were written.
    EXPECT_STREQ((const char *)read_units.GetKeyAt(0), u1.c_str());
    EXPECT_STREQ((const char *)read_units.GetValue(u2.c_str()), s2.c_str());
    // The second map runs the other way, from substitute to unit, and is filled by reading
    // although it was empty when written.
    EXPECT_STREQ((const char *)read_substitutes.GetValue(s1.c_str()), u1.c_str());
    SaveRestore::FreeMappingStrings(&read_units);

    // The stream opened with the mapping uses the substitute.
    {
        // The third argument turns the mapping on. The stream finds the mapping file in the
        // directory of the path, which is why it was written there.
        SaveRestore out(u1.c_str(), 0, 1);
        EXPECT_STREQ(out.FileName(), s1.c_str());
        out.SaveInteger(77);
    }
    EXPECT_TRUE(SaveRestore::FileExists(u1.c_str(), 1, nullptr));
    // No file was created at u1 itself. It exists only by way of the mapping, so the answer
    // depends on the second argument.
    EXPECT_FALSE(SaveRestore::FileExists(u1.c_str(), 0, nullptr));
    SaveRestore in(u1.c_str(), 1, 1);
    EXPECT_EQ(in.RestoreInteger(), 77);

    // A file of another kind is refused with its message.
    std::string other = Path("other_info");
    {
        SaveRestore out(other.c_str(), 0);
        out.SaveInteger(1);
    }
    SaveRestore::ReadMappingFile(other.c_str(), &read_units, &read_substitutes, nullptr);
    // A refused file adds nothing, so the caller sees an empty map and not part of one.
    EXPECT_EQ(read_units.Size(), 0u);
    EXPECT_TRUE(HasMessage("VBSR-1010"));
}

TEST_F(SaveRestoreTest, CipherSavesUnderSubstituteNames)
{
    XorCipher cipher;
    // "ab" and "bA" have the same string hash, so their substitutes get consecutive numbers.
    std::string p1 = Path("ab.vdb");
    std::string p2 = Path("bA.vdb");
    // The whole paths must have equal hashes for the test to mean anything. They share the same
    // directory in front, and this line confirms the collision.
    EXPECT_EQ(HashString(p1.c_str()), HashString(p2.c_str()));
    // The third argument is 0 for saving, which creates an entry in the mapping file when the path
    // has none yet.
    char *m1 = SaveRestore::MappedFileName(p1.c_str(), SaveRestore::MAPPING_FILE_NAME, 0, &cipher);
    char *m2 = SaveRestore::MappedFileName(p2.c_str(), SaveRestore::MAPPING_FILE_NAME, 0, &cipher);
    ASSERT_NE(m1, nullptr);
    ASSERT_NE(m2, nullptr);
    unsigned long h = HashString(p1.c_str());
    EXPECT_EQ(std::string(m1), Path((std::to_string(h) + ".vdb").c_str()));
    // The first path takes the hash itself as its name, in decimal. The second finds that number
    // taken and moves on by one, and the mask keeps the sum within 32 bits.
    EXPECT_EQ(std::string(m2), Path((std::to_string((h + 1) & 0xFFFFFFFFul) + ".vdb").c_str()));
    // Asked again, the recorded substitute comes back.
    char *again = SaveRestore::MappedFileName(p1.c_str(), SaveRestore::MAPPING_FILE_NAME, 1, &cipher);
    EXPECT_STREQ(again, m1);
    // Restoring a path without entry uses the path itself; saving a plain one too.
    std::string p3 = Path("plain.vdb");
    // Null means that the path is used as it is. Restoring does not invent an entry, and saving
    // without a plug-in needs none.
    EXPECT_EQ(SaveRestore::MappedFileName(p3.c_str(), SaveRestore::MAPPING_FILE_NAME, 1, &cipher), nullptr);
    EXPECT_EQ(SaveRestore::MappedFileName(p3.c_str(), SaveRestore::MAPPING_FILE_NAME, 0, nullptr), nullptr);
    {
        SaveRestore out(p1.c_str(), 0, 1, &cipher);
        // The stream reaches the same substitute as the direct calls, so mapping entry and file
        // name agree.
        EXPECT_STREQ(out.FileName(), m1);
        out.SaveString("unit");
    }
    SaveRestore in(p1.c_str(), 1, 1, &cipher);
    ASSERT_TRUE(in.IsOk());
    char *s = in.RestoreString();
    EXPECT_STREQ(s, "unit");
    EXPECT_TRUE(in.RestoreTrailer());
    Strings::free(s);
    // Each name returned by MappedFileName is a separate allocation for the caller, the repeated
    // one included.
    Strings::free(m1);
    Strings::free(m2);
    Strings::free(again);
}

} // namespace
