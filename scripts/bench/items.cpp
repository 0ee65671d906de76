// Timing of module-item construction with comment capture (run by scripts/bench/items.sh):
// a generated module body of declarations "reg [7:0] r<i>;", each with a comment on the
// line before it and one at its end, is built the way the parser builds it: the scanner
// captures the comments, each declaration takes the pending ones that lie on or before its
// line (TakeTrailingComments) and hands the rest back; then the module is deleted with its
// items, identifiers and comments. The same body without comments is timed beside it, and
// one whose captured comments are deleted after each declaration instead of taken (the
// scanner's share).
// Times are processor milliseconds of the process.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <initializer_list>

#include <malloc.h>

#include "Array.h"
#include "LineFile.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriTreeNode.h"
#include "veri_lex.h"
#include "veri_yacc.h"

namespace {

// Processor time of the process: other work on the machine does not count.
struct Clock {
    using time_point = double;
    static time_point now()
    {
        timespec t;
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }
};

double Ms(Clock::time_point from, Clock::time_point to) { return to - from; }

// The scanner stands on the line and so does the parser.
void AtLine(unsigned line)
{
    verilloc.last_line = static_cast<int32_t>(line);
    verileng = 0;
    veri_lex::UpdateLocation();
    veri_yacc::SetParserLine(line);
}

// A line comment the scanner reads on the line (with its end of line).
void ScanComment(unsigned line, const char *text)
{
    AtLine(line);
    veri_lex::BeginComment("//");
    veri_lex::AppendCommentText(text, 1);
    veri_lex::EndCapturedComment("");
}

// Hands the pending comments that remain after a node back to the scanner.
void GiveBack(Array *comments)
{
    if (!comments) return;
    Array *rest = nullptr;
    for (unsigned i = 0; i < comments->Size(); i++) {
        if (!comments->At(i)) continue;
        if (!rest) rest = new Array(1);
        rest->InsertLast(comments->At(i));
    }
    delete comments;
    if (rest) veri_lex::SetComments(rest);
}

struct Times {
    double build;
    double remove;
    unsigned comments;
};

// with_comments: 0 none, 1 captured and taken by the declarations, 2 captured and deleted
// after each declaration (the scanner's share of the work).
Times Run(unsigned count, unsigned with_comments)
{
    RuntimeVariables::SetInt("veri_preserve_comments", with_comments ? 1 : 0);
    veri_lex::ResetState();
    verilloc = VeriTokenLocation{};
    verilloc.file_id = LineFile::FileId(LineFile::Encode("body.v", 1));
    veri_lex::CurrentLinefile("body.v", 1, 0);

    Clock::time_point start = Clock::now();
    VeriModuleId *module_id = new VeriModuleId(Strings::dup("body"));
    VeriScope *scope = new VeriScope(static_cast<VeriScope *>(nullptr), module_id);
    Array *items = new Array(count);
    char name[32];
    for (unsigned i = 0; i < count; i++) {
        unsigned line = 2 * i + 2;
        if (with_comments) ScanComment(line - 1, " the next register\n");
        AtLine(line);
        std::snprintf(name, sizeof name, "r%u", i);
        VeriVariable *id = new VeriVariable(Strings::dup(name));
        scope->Declare(id, 1);
        VeriDataType *type = new VeriDataType(VERI_REG, 0, new VeriRange(new VeriIntVal(7), new VeriIntVal(0)));
        VeriDataDecl *decl = new VeriDataDecl(VERI_REG, type, id);
        if (with_comments) ScanComment(line, " its value\n");
        if (with_comments == 1) GiveBack(decl->TakeTrailingComments(veri_lex::TakeComments(), nullptr));
        if (with_comments == 2) VeriNode::DeleteNodeArray(veri_lex::TakeComments());
        items->InsertLast(decl);
    }
    VeriModule *module = new VeriModule(module_id, nullptr, nullptr, items, scope);
    Clock::time_point built = Clock::now();

    unsigned comments = 0;
    for (unsigned i = 0; i < count; i++) {
        Array *taken = static_cast<VeriTreeNode *>(items->At(i))->GetComments();
        comments += taken ? taken->Size() : 0;
    }
    Clock::time_point counted = Clock::now();
    delete module;
    Clock::time_point deleted = Clock::now();

    veri_lex::ResetState();
    verilloc = VeriTokenLocation{};
    veri_yacc::SetParserLine(0);
    return Times{Ms(start, built), Ms(counted, deleted), comments};
}

// Best of five runs of each kind, the two kinds taking turns after one run of each that
// is not counted (it grows the heap: the runs then compare the work, not page faults).
void Best(unsigned count, Times *plain, Times *commented, Times *captured)
{
    *plain = *commented = *captured = Times{1e30, 1e30, 0};
    Run(count, 1);
    Run(count, 0);
    for (int run = 0; run < 5; run++) {
        Times p = Run(count, 0), c = Run(count, 1), s = Run(count, 2);
        if (p.build + p.remove < plain->build + plain->remove) *plain = p;
        if (c.build + c.remove < commented->build + commented->remove) *commented = c;
        if (s.build + s.remove < captured->build + captured->remove) *captured = s;
    }
}

} // namespace

int main()
{
    MessagePrinter::SetConsoleOutput(0);
    RuntimeVariables::Reset();
    // The heap keeps what a run frees, so that later runs do not fault its pages in again.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    std::printf("%-24s %12s %10s %12s %12s %12s\n", "body", "declarations", "comments", "build ms", "delete ms",
                "total ms");
    unsigned failed = 0;
    for (unsigned count : {25000u, 50000u, 100000u}) {
        Times plain, commented, captured;
        Best(count, &plain, &commented, &captured);
        std::printf("%-24s %12u %10u %12.1f %12.1f %12.1f\n", "without comments", count, plain.comments, plain.build,
                    plain.remove, plain.build + plain.remove);
        std::printf("%-24s %12u %10u %12.1f %12.1f %12.1f\n", "with comment capture", count, commented.comments,
                    commented.build, commented.remove, commented.build + commented.remove);
        std::printf("%-24s %12u %10u %12.1f %12.1f %12.1f\n", "comments not taken", count, captured.comments,
                    captured.build, captured.remove, captured.build + captured.remove);
        double ratio = (commented.build + commented.remove) / (plain.build + plain.remove);
        std::printf("%-24s %12u %33.2fx\n", "ratio", count, ratio);
        if (commented.comments != 2 * count) {
            std::printf("expected %u comments on the declarations\n", 2 * count);
            failed = 1;
        }
        if (count == 100000u && (commented.build + commented.remove > 1000.0 || ratio > 2.0)) failed = 1;
    }
    if (failed) std::printf("target missed: under 1 s with comments and within 2x of the body without\n");
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
