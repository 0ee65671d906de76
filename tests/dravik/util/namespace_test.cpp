// Name spaces: legal forms with the Verilog writer's settings, unique suffixes, names that
// take their own text back, case-insensitive spaces and rings.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "KernelAssert.h"
#include "NameSpace.h"
#include "Strings.h"

namespace {

// The settings of the Verilog netlist writer; a few keywords stand for the dialect's list.
const char kVerilogIllegal[] = " \\[](){}<>?;'`:\"!|~*&^=-+,./%#@";
static_assert(sizeof(kVerilogIllegal) - 1 == 31, "the writer's 31 illegal characters");
const char *const kKeywords[] = {"module", "wire", "input", "endmodule"};

void UseVerilogSettings(NameSpace &ns)
{
    ns.SetIllegalChars(kVerilogIllegal, 0);
    ns.SetIllegalFirstChars("0123456789$", 0);
    ns.SetEscapeChars('\\', ' ');
    for (const char *k : kKeywords) ns.AddReservedWord(k, nullptr);
}

std::string Str(const char *s) { return s ? s : "<null>"; }

std::string Take(char *s)
{
    std::string r = Str(s);
    Strings::free(s);
    return r;
}

TEST(NameSpace, VerilogLegalNames)
{
    NameSpace ns(1);
    UseVerilogSettings(ns);
    struct Case {
        const char *given;
        const char *legal;
    } cases[] = {
        {"module", "\\module "},  {"3state", "\\3state "},  {"a.b", "\\a.b "},
        {"\\a+b ", "\\a+b "},     {"", "\\. "},             {"a b", "\\a\\b "},
        {"$x", "\\$x "},          {"ok_name", "ok_name"},   {"Module", "Module"},
        {"bus[3]", "\\bus[3] "},  {"x$1", "x$1"},           {"\\half", "\\\\half "},
        {"a b  c ", "\\a\\b\\\\c\\ "}, {" ", "\\\\ "},
    };
    for (const Case &c : cases) {
        ns.Insert(c.given, nullptr);
        EXPECT_EQ(Str(ns.Lookup(c.given)), c.legal) << "given '" << c.given << "'";
    }
    EXPECT_EQ(ns.Lookup("never_registered"), std::string("never_registered"));
    EXPECT_EQ(ns.Lookup(nullptr), nullptr);
    EXPECT_EQ(ns.Legalize(nullptr), nullptr);
    EXPECT_EQ(ns.Legalize("fine"), nullptr);
}

// Every character, in a name's body and as its first character, in a space and in its clone:
// exactly the characters of the settings make the name illegal.
TEST(NameSpace, EachCharacterIsJudgedByTheSettings)
{
    NameSpace ns(1);
    UseVerilogSettings(ns);
    NameSpace *clone = ns.CloneSettings();
    const std::string illegal = kVerilogIllegal;
    const std::string illegal_first = "0123456789$";
    for (unsigned code = 1; code < 256; code++) {
        const char c = (char)code;
        const bool in_body = illegal.find(c) != std::string::npos;
        const bool first = in_body || illegal_first.find(c) != std::string::npos;
        const std::string body = std::string("a") + c;
        const std::string lead = std::string(1, c) + "a";
        const NameSpace *spaces[] = {&ns, clone};
        for (const NameSpace *space : spaces) {
            char *legal_body = space->Legalize(body.c_str());
            char *legal_lead = space->Legalize(lead.c_str());
            EXPECT_EQ(legal_body != nullptr, in_body) << "character " << code;
            EXPECT_EQ(legal_lead != nullptr, first) << "first character " << code;
            Strings::free(legal_body);
            Strings::free(legal_lead);
        }
    }
    delete clone;
}

TEST(NameSpace, SuffixesForCollisions)
{
    NameSpace ns(1);
    UseVerilogSettings(ns);
    ns.Insert("x", nullptr);
    EXPECT_EQ(Take(ns.MakeUnique("x", "1")), "x_1");
    ns.Insert("x_1", nullptr);
    EXPECT_EQ(Take(ns.MakeUnique("x", "1")), "x_1_c");
    ns.Insert("x_1_c", nullptr);
    EXPECT_EQ(Take(ns.MakeUnique("x", "1")), "x_1_c_c");
    EXPECT_EQ(ns.MakeUnique("free", "1"), nullptr);

    struct Case {
        const char *name;
        const char *suffix;
        const char *result;
    } suffixes[] = {
        {"n", nullptr, "n_c"}, {"n", "", "n_c"}, {"n", "7", "n_7"}, {"\\a+b ", "2", "\\a+b_2 "},
    };
    for (const Case &c : suffixes) EXPECT_EQ(Take(ns.AddSuffix(c.name, c.suffix)), c.result) << c.name;

    // A name that another name received as its legal form takes it back; the other one
    // gets its suffix inside the escape.
    ns.Insert("a+b", nullptr);
    EXPECT_EQ(Str(ns.Lookup("a+b")), "\\a+b ");
    ns.Insert("\\a+b ", nullptr);
    EXPECT_EQ(Str(ns.Lookup("\\a+b ")), "\\a+b ");
    EXPECT_EQ(Str(ns.Lookup("a+b")), "\\a+b_c ");

    // Registering a name twice changes nothing.
    ns.Insert("x", "9");
    EXPECT_EQ(Str(ns.Lookup("x")), "x");
    EXPECT_EQ(ns.Size(), 5u);
}

TEST(NameSpace, NameTakesItsOwnTextBack)
{
    struct Case {
        std::vector<const char *> order;
        const char *a_underscore;
        const char *a_hash;
    } cases[] = {
        {{"a_", "a#"}, "a_", "a__c"},
        {{"a#", "a_"}, "a_", "a__c"},
    };
    for (const Case &c : cases) {
        NameSpace ns(1);
        ns.SetIllegalChars("#", '_');
        for (const char *n : c.order) ns.Insert(n, nullptr);
        EXPECT_EQ(Str(ns.Lookup("a_")), c.a_underscore) << c.order[0];
        EXPECT_EQ(Str(ns.Lookup("a#")), c.a_hash) << c.order[0];
        EXPECT_EQ(ns.Size(), 2u);
    }
    // Illegal first characters with a replacement.
    NameSpace ns(1);
    ns.SetIllegalFirstChars("0123456789", 'n');
    ns.SetIllegalChars("#", '_');
    EXPECT_EQ(Take(ns.Legalize("3x#")), "nx_");
    EXPECT_EQ(Take(ns.Legalize("")), "_") << "the empty name becomes '.' with the replacement applied";
}

TEST(NameSpace, ReplacementsThatUndoEachOtherEndInAnEscape)
{
    // Each rule's replacement is illegal for the other rule: replacing alone would go round
    // for ever.
    NameSpace ns(1);
    ns.SetIllegalChars("#", '_');
    ns.SetIllegalFirstChars("_", '#');
    ns.SetEscapeChars('\\', ' ');
    struct Case {
        const char *given;
        const char *legal;
    } cases[] = {
        {"#a", "\\_a "}, {"_a", "\\_a "}, {"b#", "b_"}, {"ok", "<null>"},
    };
    for (const Case &c : cases) EXPECT_EQ(Take(ns.Legalize(c.given)), c.legal) << c.given;
}

TEST(NameSpace, ReservedWordsWithReplacement)
{
    NameSpace ns(0);
    ns.AddReservedWord("type", "type_r");
    ns.AddReservedWord("type", "ignored");
    ns.Insert("TYPE", nullptr);
    EXPECT_EQ(Str(ns.Lookup("TYPE")), "type_r") << "a case-insensitive space matches reserved words without case";
    NameSpace *clone = ns.CloneSettings();
    EXPECT_EQ(clone->Size(), 0u);
    EXPECT_EQ(Take(clone->Legalize("Type")), "type_r");
    EXPECT_FALSE(clone->IsCaseSensitive());
    delete clone;
}

// Clones read the reserved words of the space they came from, also words given to it later;
// a word given to a clone makes the clone a copy of its own that the others do not see.
TEST(NameSpace, ClonesShareReservedWordsUntilGivenTheirOwn)
{
    NameSpace origin(1);
    UseVerilogSettings(origin);
    NameSpace *clone = origin.CloneSettings(4);
    NameSpace *grandchild = clone->CloneSettings();
    clone->AddReservedWord("reg", "reg_r");
    origin.AddReservedWord("logic", nullptr);
    struct Case {
        const char *name;
        const char *origin, *clone, *grandchild;
    } cases[] = {
        {"wire", "\\wire ", "\\wire ", "\\wire "},
        {"reg", "<null>", "reg_r", "<null>"},
        {"logic", "\\logic ", "<null>", "\\logic "},
        {"plain", "<null>", "<null>", "<null>"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Take(origin.Legalize(c.name)), c.origin) << c.name;
        EXPECT_EQ(Take(clone->Legalize(c.name)), c.clone) << c.name;
        EXPECT_EQ(Take(grandchild->Legalize(c.name)), c.grandchild) << c.name;
    }
    // Names registered in a clone sized for fewer names than it gets.
    std::vector<std::string> names;
    for (unsigned k = 0; k < 40; k++) names.push_back("n" + std::to_string(k));
    for (const std::string &name : names) clone->Insert(name.c_str(), nullptr);
    clone->Insert("reg", nullptr);
    EXPECT_EQ(Str(clone->Lookup("reg")), "reg_r");
    EXPECT_EQ(Str(clone->Lookup("n39")), "n39");
    EXPECT_EQ(clone->Size(), 41u);
    delete grandchild;
    delete clone;
}

TEST(NameSpace, CaseInsensitiveNamesDifferingInCase)
{
    NameSpace ns(0);
    ns.Insert("ABC", nullptr);
    ns.Insert("abc", nullptr);
    EXPECT_EQ(Str(ns.Lookup("ABC")), "ABC");
    EXPECT_EQ(Str(ns.Lookup("abc")), "abc_c");
    EXPECT_EQ(Str(ns.Lookup("Abc")), "Abc") << "an unregistered spelling answers itself";
    ns.Insert("abc", nullptr);
    EXPECT_EQ(ns.Size(), 2u);
}

// Thousands of names, renamed and not, interleaved in both spaces of each kind: every name
// answers its own legal name while the renamed ones grow past each size of the tables kept
// for them, and a name that gives its text back to its owner is answered afresh; alike for
// a space made for far fewer names than it is given, for about as many and for more.
TEST(NameSpace, ManyRenamedNamesAmongNamesThatStandForThemselves)
{
    for (unsigned case_sensitive : {1u, 0u})
    for (unsigned capacity : {2u, 191u, 8050u, 20000u}) {
        NameSpace ns(case_sensitive, capacity);
        UseVerilogSettings(ns);
        // bus[i] is escaped and w<i> stands for itself; every 500th escaped form is then
        // given as a name of its own, which takes the text over from bus[i].
        std::vector<std::pair<std::string, std::string>> names; // given, legal
        for (unsigned i = 0; i < 6000; i++) {
            const std::string n = std::to_string(i);
            if (i % 3) {
                names.push_back({"w" + n, "w" + n});
                continue;
            }
            const unsigned taken = i % 500 == 0;
            names.push_back({"bus[" + n + "]", taken ? "\\bus[" + n + "]_c " : "\\bus[" + n + "] "});
            if (taken) names.push_back({"\\bus[" + n + "] ", "\\bus[" + n + "] "});
        }
        names.push_back({"module", "\\module "});
        for (const auto &name : names) ns.Insert(name.first.c_str(), nullptr);
        for (const auto &name : names)
            EXPECT_EQ(Str(ns.Lookup(name.first.c_str())), name.second)
                << "given '" << name.first << "', case-sensitive " << case_sensitive << ", capacity " << capacity;
        EXPECT_EQ(Str(ns.Lookup("w6000")), "w6000");
        EXPECT_EQ(Str(ns.Lookup("bus[6000]")), "bus[6000]") << "an unregistered name answers itself";
    }
}

// Thousands of names in a ring of three spaces made for far fewer names and for about as
// many: a name taken in another member is found there however many names came before it,
// each Insert answers what Lookup answers for the name right then, and every name that takes
// its text back from another is counted.
TEST(NameSpace, EachInsertAnswersItsLookupAcrossARing)
{
    for (unsigned case_sensitive : {1u, 0u})
    for (unsigned capacity : {2u, 4000u}) {
        std::deque<std::string> given; // the spaces keep the callers' strings
        NameSpace ports(case_sensitive, capacity), nets(case_sensitive, capacity), insts(case_sensitive, capacity);
        for (NameSpace *ns : {&ports, &nets, &insts}) UseVerilogSettings(*ns);
        ports.Join(&nets);
        ports.Join(&insts);
        const std::string where = "case-sensitive " + std::to_string(case_sensitive) + ", capacity " + std::to_string(capacity);
        auto insert = [&](NameSpace &ns, const std::string &name) {
            given.push_back(name);
            const std::string answer = Str(ns.Insert(given.back().c_str(), nullptr));
            EXPECT_EQ(answer, Str(ns.Lookup(given.back().c_str()))) << "given '" << name << "', " << where;
        };
        for (unsigned i = 0; i < 3000; i++) insert(ports, "p" + std::to_string(i));
        for (unsigned i = 0; i < 3000; i++) {
            const std::string n = std::to_string(i);
            if (i % 2 == 0) {
                insert(nets, "p" + n);
                continue;
            }
            insert(nets, "bus[" + n + "]");
            if (i % 600 == 1) insert(nets, "\\bus[" + n + "] ");
        }
        for (unsigned i = 0; i < 3000; i += 2) insert(insts, "p" + std::to_string(i));
        struct Case {
            const NameSpace *space;
            const char *given;
            const char *legal;
        } cases[] = {
            {&ports, "p2998", "p2998"},        {&nets, "p2998", "p2998_c"},
            {&insts, "p2998", "p2998_c_c"},    {&insts, "p1", "p1"},
            {&nets, "bus[3]", "\\bus[3] "},   {&nets, "bus[601]", "\\bus[601]_c "},
            {&nets, "\\bus[601] ", "\\bus[601] "},
        };
        for (const Case &c : cases) EXPECT_EQ(Str(c.space->Lookup(c.given)), c.legal) << c.given << ", " << where;
        EXPECT_EQ(nets.Takeovers(), 5u) << where;
        EXPECT_EQ(ports.Takeovers() + insts.Takeovers(), 0u) << where;
        for (NameSpace *ns : {&ports, &nets, &insts}) ns->LeaveRing();
    }
}

// A net space whose caller holds the names that stand for themselves (no entries of their
// own) answers every insertion, unique name and look-up across its ring as a space holding
// them all: the same steps run on both rings, a name given twice, escapes that take their
// text back, reserved words and names taken by the other members included.
TEST(NameSpace, NamesHeldByTheCallerAnswerAsNamesInTheTable)
{
    struct Held {
        std::set<std::string> names;
        static unsigned Test(const void *context, const char *name, unsigned hash)
        {
            EXPECT_EQ(StringKeyHash(name), hash) << name;
            return static_cast<const Held *>(context)->names.count(name) ? 1u : 0u;
        }
    };
    // Steps: "p NAME" a port, "n NAME" a net (held where it stands for itself), "i NAME" an
    // instance, "u NAME" a unique net name then registered, "a NAME" the net text again.
    const std::vector<std::vector<std::string>> sequences = {
        {"p p", "n p", "n q", "n q_c", "i q", "i r", "n r", "a q", "u q", "i q_c_c", "n s", "u s"},
        {"n a[0]", "n \\a[0] ", "n module", "i \\module ", "a \\a[0] ", "n b", "a b", "i b", "u \\a[0]_c "},
        {"n \\a[0] ", "n a[0]", "i a[0]", "u a", "n a", "i a", "n x y", "n \\x\\y ", "i \\x\\y "},
        {"i k", "n k", "n k_c", "a k", "u k_c", "n w", "i w", "i w_c", "n w_c", "a w_c"},
    };
    for (const std::vector<std::string> &steps : sequences) {
        std::deque<std::string> given; // the spaces keep the callers' strings
        Held held;
        NameSpace ports[2] = {NameSpace(1, 4), NameSpace(1, 4)}, nets[2] = {NameSpace(1, 4), NameSpace(1, 4)},
                  insts[2] = {NameSpace(1, 4), NameSpace(1, 4)};
        for (unsigned r = 0; r < 2; r++) {
            for (NameSpace *ns : {&ports[r], &nets[r], &insts[r]}) UseVerilogSettings(*ns);
            ports[r].Join(&nets[r]);
            ports[r].Join(&insts[r]);
        }
        nets[1].SetHeldNames(Held::Test, &held);
        std::vector<std::pair<unsigned, const char *>> registered; // (space, given name)
        for (const std::string &step : steps) {
            const char kind = step[0];
            given.push_back(step.substr(2));
            const char *name = given.back().c_str();
            std::string answers[2];
            for (unsigned r = 0; r < 2; r++) {
                NameSpace &ns = kind == 'p' ? ports[r] : kind == 'i' ? insts[r] : nets[r];
                const char *answer = nullptr;
                if (kind == 'u') {
                    answers[r] = Take(ns.MakeUnique(name, nullptr)) + " / ";
                    answer = ns.Insert(name, nullptr);
                } else if (kind == 'n' && r == 1) {
                    answer = ns.InsertHeld(name);
                    if (answer == name) held.names.insert(name);
                } else {
                    answer = ns.Insert(name, nullptr);
                }
                answers[r] += Str(answer);
            }
            EXPECT_EQ(answers[0], answers[1]) << "step '" << step << "'";
            registered.push_back({kind == 'p' ? 0u : kind == 'i' ? 2u : 1u, name});
        }
        for (const auto &[space, name] : registered) {
            const NameSpace *plain[] = {&ports[0], &nets[0], &insts[0]};
            const NameSpace *with_held[] = {&ports[1], &nets[1], &insts[1]};
            EXPECT_EQ(Str(plain[space]->Lookup(name)), Str(with_held[space]->Lookup(name))) << "'" << name << "'";
        }
        EXPECT_EQ(nets[0].Takeovers(), nets[1].Takeovers()) << steps.front();
        EXPECT_LT(nets[1].Size(), nets[0].Size()) << steps.front();
        for (unsigned r = 0; r < 2; r++)
            for (NameSpace *ns : {&ports[r], &nets[r], &insts[r]}) ns->LeaveRing();
    }
}

// An escaped legal name is found by its text whatever the name's length (short names and
// names past the eight bytes the hash takes at a time): the same text given in another space
// of the ring is told apart, and given in the same space it takes its text back.
TEST(NameSpace, EscapedNamesOfEveryLengthAreFoundByTheirText)
{
    for (unsigned case_sensitive : {1u, 0u})
    for (unsigned length = 1; length <= 24; length++) {
        const std::string name = std::string(length - 1, 'n') + ".";
        const std::string escaped = "\\" + name + " ", suffixed = "\\" + name + "_c ";
        const std::string where = "length " + std::to_string(length) + ", case-sensitive " + std::to_string(case_sensitive);
        NameSpace first(case_sensitive), second(case_sensitive), alone(case_sensitive);
        for (NameSpace *ns : {&first, &second, &alone}) UseVerilogSettings(*ns);
        first.Join(&second);
        EXPECT_EQ(Str(first.Insert(name.c_str(), nullptr)), escaped) << where;
        EXPECT_EQ(Str(second.Insert(escaped.c_str(), nullptr)), suffixed) << where;
        alone.Insert(name.c_str(), nullptr);
        alone.Insert(escaped.c_str(), nullptr);
        EXPECT_EQ(Str(alone.Lookup(escaped.c_str())), escaped) << where;
        EXPECT_EQ(Str(alone.Lookup(name.c_str())), suffixed) << where;
        EXPECT_EQ(alone.Takeovers(), 1u) << where;
        first.LeaveRing();
        second.LeaveRing();
    }
}

std::vector<std::string> g_checks;
void RecordCheck(const char *condition, const char *, unsigned) { g_checks.push_back(condition); }

TEST(NameSpace, RingsKeepNamesUniqueAcrossMembers)
{
    NameSpace ports(1), nets(1), insts(1);
    ports.Insert("clk", nullptr);
    ports.Join(&nets);
    nets.Join(&insts);
    nets.Insert("clk", nullptr);
    insts.Insert("clk", nullptr);
    EXPECT_EQ(Str(nets.Lookup("clk")), "clk_c");
    EXPECT_EQ(Str(insts.Lookup("clk")), "clk_c_c");
    // A name first taken in a later member makes the earlier member's name change too.
    insts.Insert("d", nullptr);
    ports.Insert("d", nullptr);
    EXPECT_EQ(Str(ports.Lookup("d")), "d_c");
    // Walking the ring visits all three and returns.
    unsigned members = 0;
    const NameSpace *ns = &ports;
    do {
        members++;
        ns = ns->NextInRing();
    } while (ns && ns != &ports && members < 10);
    EXPECT_EQ(members, 3u);
    // Joining a member again changes nothing.
    ports.JoinUnchecked(&insts);
    members = 0;
    ns = &ports;
    do {
        members++;
        ns = ns->NextInRing();
    } while (ns && ns != &ports && members < 10);
    EXPECT_EQ(members, 3u);

    // Two filled name spaces may not be joined.
    KernelAssertHandler previous = SetKernelAssertHandler(RecordCheck);
    NameSpace other(1);
    other.Insert("q", nullptr);
    g_checks.clear();
    ports.Join(&other);
    SetKernelAssertHandler(previous);
    ASSERT_EQ(g_checks.size(), 1u);
    EXPECT_EQ(g_checks[0], "Size()==0 || other->Size()==0");

    other.LeaveRing();
    ports.LeaveRing();
    nets.LeaveRing();
    insts.LeaveRing();
}

} // namespace
