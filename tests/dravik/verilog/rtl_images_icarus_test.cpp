// Display images of values: FormatImage of constant values against what Icarus prints for
// $display of the same literal and format, and the widths that are refused.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Strings.h"
#include "VeriValue_Elab.h"
#include "rtl_helpers.h"

namespace {

struct ImageCase {
    std::string literal;  // Verilog literal: width 'base digits, with s for signed
    std::string width;    // width text ("" none)
    char format;
};

// Splits a literal into its bits (most significant first) and signedness.
VeriValue *ValueOf(const std::string &literal)
{
    const size_t tick = literal.find('\'');
    const unsigned width = (unsigned)std::stoul(literal.substr(0, tick));
    size_t at = tick + 1;
    const unsigned is_signed = literal[at] == 's';
    if (is_signed) at++;
    const char base = literal[at++];
    std::string bits;
    if (base == 'd') {
        char *binary = Strings::dec_to_bin(literal.substr(at).c_str());
        bits = binary;
        Strings::free(binary);
    }
    for (char c : base == 'd' ? std::string() : literal.substr(at)) {
        if (c == '_') continue;
        const unsigned per = base == 'b' ? 1 : base == 'o' ? 3 : 4;
        std::string digit;
        if (c == 'x' || c == 'z') {
            digit.assign(per, c);
        } else {
            const unsigned v = (unsigned)std::stoul(std::string(1, c), nullptr, 16);
            for (unsigned i = per; i-- > 0;) digit += (v >> i) & 1 ? '1' : '0';
        }
        bits += digit;
    }
    while (bits.size() < width) bits.insert(bits.begin(), bits.empty() || (bits[0] != 'x' && bits[0] != 'z') ? '0' : bits[0]);
    bits = bits.substr(bits.size() - width);
    return new VeriConstValue(bits.c_str(), is_signed);
}

std::string Image(const ImageCase &c)
{
    VeriValue *value = ValueOf(c.literal);
    const char format[2] = {c.format, 0};
    char *text = value->FormatImage(c.width.empty() ? nullptr : c.width.c_str(), format);
    std::string image = text ? text : "(null)";
    Strings::free(text);
    delete value;
    return image;
}

class RtlImagesTest : public RtlFixture {};

TEST_F(RtlImagesTest, FormatImageEqualsIcarusDisplay)
{
    const std::vector<ImageCase> cases = {
        {"1'b0", "", 'b'},          {"1'b1", "", 'b'},           {"1'bx", "", 'b'},          {"1'bz", "", 'b'},
        {"4'b1x0z", "", 'b'},       {"8'b00000101", "", 'b'},    {"8'b00000101", "0", 'b'},  {"4'b0000", "0", 'b'},
        {"12'b0000xxxx1010", "", 'b'}, {"70'h3fffffffffffffffff", "", 'b'}, {"33'h1_0000_0001", "0", 'b'},
        {"9'o007", "", 'o'},        {"9'o007", "0", 'o'},        {"4'bx01z", "", 'o'},       {"7'o177", "", 'o'},
        {"6'o7x", "", 'o'},         {"10'o1777", "", 'o'},       {"64'hffffffffffffffff", "", 'o'},
        {"8'h00", "", 'h'},         {"12'h101", "0", 'h'},       {"12'h00x", "0", 'h'},      {"8'b0000_1x00", "0", 'h'},
        {"5'bz_xxxx", "", 'h'},     {"7'h3z", "", 'h'},          {"12'h0x0", "0", 'h'},      {"16'h0000", "0", 'h'},
        {"64'h0123456789abcdef", "", 'h'}, {"70'h3fffffffffffffffff", "", 'h'}, {"3'b101", "", 'h'},
        {"1'b1", "", 'd'},          {"1'b0", "", 'd'},           {"4'd9", "", 'd'},          {"8'd255", "", 'd'},
        {"9'd5", "", 'd'},          {"10'd1023", "", 'd'},       {"10'd5", "", 'd'},         {"10'b00000000x1", "", 'd'},
        {"10'bzzzzzzzzzz", "", 'd'}, {"10'b0000z00000", "", 'd'}, {"3'b0z0", "", 'd'},       {"1'bx", "", 'd'},
        {"8'd3", "5", 'd'},         {"8'd0", "0", 'd'},          {"8'sd251", "0", 'd'},      {"31'h7fffffff", "", 'd'},
        {"32'hffffffff", "", 'd'},  {"32'sh80000000", "0", 'd'}, {"64'd5000000000", "", 'd'}, {"64'hffffffffffffffff", "", 'd'},
        {"70'h3fffffffffffffffff", "", 'd'}, {"70'h3fffffffffffffffff", "0", 'd'}, {"40'hx000000000", "", 'd'},
        {"8'd65", "", 'c'},         {"8'h7e", "", 'c'},          {"24'h414243", "", 's'},    {"16'h4142", "", 's'},
        {"40'h48656c6c6f", "", 's'}, {"8'd97", "", 's'},
        {"8'd5", "", 'e'},          {"8'd5", "", 'f'},           {"8'd5", "", 'g'},          {"8'd5", "10.3", 'f'},
        {"64'd123456789", "", 'g'}, {"8'd0", "", 'e'},           {"16'd1000", "12.1", 'e'},  {"8'sd251", "", 'f'},
    };
    ASSERT_GE(cases.size(), 60u);
    std::string bench = "module tb;\ninitial begin\n";
    for (const ImageCase &c : cases)
        bench += "  $display(\"[%" + c.width + std::string(1, c.format) + "]\", " + c.literal + ");\n";
    bench += "end\nendmodule\n";
    const std::string path = _dir.File("images.v");
    WriteFile(path, bench);
    std::string log;
    ASSERT_EQ(RunTool(_dir.Path(), "iverilog -g2012 -o images.vvp images.v && vvp -n images.vvp", &log), 0) << log;
    std::istringstream lines(log);
    for (const ImageCase &c : cases) {
        std::string line;
        ASSERT_TRUE(std::getline(lines, line)) << c.literal;
        std::string icarus = line.substr(1, line.size() - 2);
        std::string ours = Image(c);
        // Icarus prints hex digits in lower case; these images write A to F.
        if (c.format == 'h')
            for (char &ch : ours)
                if (ch >= 'A' && ch <= 'F') ch = (char)(ch - 'A' + 'a');
        EXPECT_EQ(ours, icarus) << "%" << c.width << c.format << " of " << c.literal;
    }
}

// Where these images differ from Icarus on purpose (the written list of deviations).
TEST_F(RtlImagesTest, WrittenDeviationsFromIcarus)
{
    struct Deviation {
        ImageCase c;
        const char *ours;
        const char *icarus;
    } deviations[] = {
        // A width text other than "0" does not pad binary, octal and hex digits.
        {{"3'b101", "5", 'b'}, "101", "  101"},
        {{"8'hab", "5", 'h'}, "AB", "   ab"},
        // A zero byte writes nothing in %s and %c; every byte of the value writes its character.
        {{"24'h004142", "", 's'}, "AB", " AB"},
        {{"8'h00", "", 's'}, "", " "},
        {{"16'h4142", "", 'c'}, "AB", "B"},
        // The default width of %d is that of the unsigned value of the width, signed or not.
        {{"8'sd251", "", 'd'}, " -5", "  -5"},
    };
    for (const Deviation &d : deviations) EXPECT_EQ(Image(d.c), d.ours) << "%" << d.c.width << d.c.format << " of " << d.c.literal;
}

TEST_F(RtlImagesTest, ExactDecimalsAndRefusedWidths)
{
    EXPECT_EQ(Image({"64'd5000000000", "", 'd'}), "          5000000000");
    EXPECT_EQ(Image({"16'd42", "1.2.3", 'f'}), "(null)");
    EXPECT_EQ(Image({"16'd42", "999999999", 'd'}), "(null)");
    EXPECT_EQ(Image({"16'd42", "4097", 'b'}), "(null)");
    EXPECT_EQ(Image({"16'd42", "-3", 'd'}), "(null)");
    EXPECT_EQ(Image({"16'd42", "%s", 'd'}), "(null)");
    EXPECT_EQ(Image({"16'd42", "4.2", 'd'}), "(null)");
    EXPECT_EQ(Image({"16'd42", "", 'q'}), "(null)");
    EXPECT_EQ(Image({"16'd42", "4096", 'd'}).size(), 4096u);
    EXPECT_EQ(Image({"16'd42", ".2", 'f'}), "42.00");
}

} // namespace
