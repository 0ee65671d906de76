// Edits of the source text of an analysed entity or architecture: ports, signals, instances,
// port associations and concurrent signal assignments are added, replaced or removed as
// line-based edits of the text recorder, at the lines the parse tree remembers. The tree itself
// is not changed. Every inserted line but a port declaration ends with the edit marker comment.
//
// The recorder works on whole lines, so an edit whose lines hold text of another element (two
// identifiers, declarations, statements or associations on one line) is refused with 0 rather
// than taking that text with it.
#include <cstring>
#include <strings.h>

#include "Array.h"
#include "LineFile.h"
#include "Message.h"
#include "Strings.h"
#include "TextBasedDesignMod.h"
#include "VhdlDeclaration.h"
#include "VhdlExpression.h"
#include "VhdlIdDef.h"
#include "VhdlName.h"
#include "VhdlScope.h"
#include "VhdlStatement.h"
#include "VhdlUnits.h"
#include "vhdl_file.h"

namespace {

unsigned LineOf(LineFileWord location) { return LineFile::LineNumber(location); }

// The last non-null element of a list; null when none.
VhdlTreeNode *LastElement(const Array *list)
{
    for (unsigned i = list ? list->Size() : 0; i > 0; i--) {
        if (list->At(i - 1)) return (VhdlTreeNode *)list->At(i - 1);
    }
    return nullptr;
}

VhdlTreeNode *FirstElement(const Array *list)
{
    for (unsigned i = 0; list && i < list->Size(); i++) {
        if (list->At(i)) return (VhdlTreeNode *)list->At(i);
    }
    return nullptr;
}

// The non-null element before or after the one at the index; null when none.
VhdlTreeNode *Neighbour(const Array *list, unsigned index, int step)
{
    for (long i = (long)index + step; i >= 0 && i < (long)list->Size(); i += step) {
        if (list->At((unsigned)i)) return (VhdlTreeNode *)list->At((unsigned)i);
    }
    return nullptr;
}

// The first line of a node: a declaration starts at its first identifier, a statement at its
// label; others at their own line.
LineFileWord FirstLine(const VhdlTreeNode *node)
{
    LineFileWord first = node->Linefile();
    const VhdlIdDef *start = nullptr;
    if (const VhdlDeclaration *decl = dynamic_cast<const VhdlDeclaration *>(node)) {
        const Array *ids = decl->GetIds();
        start = ids && ids->Size() ? (const VhdlIdDef *)ids->At(0) : decl->GetId();
    } else if (const VhdlStatement *statement = dynamic_cast<const VhdlStatement *>(node)) {
        start = statement->GetLabel();
    }
    if (start && LineFile::Precedes(start->Linefile(), first, 0)) first = start->Linefile();
    return first;
}

// Whether the lines from..to hold text of the neighbours of the element at the index.
unsigned SharesLines(const Array *list, unsigned index, LineFileWord from, LineFileWord to)
{
    const VhdlTreeNode *before = Neighbour(list, index, -1);
    const VhdlTreeNode *after = Neighbour(list, index, 1);
    if (before && LineFile::FileId(before->Linefile()) == LineFile::FileId(from) &&
        LineOf(before->Linefile()) >= LineOf(from)) {
        return 1;
    }
    if (after && LineFile::FileId(FirstLine(after)) == LineFile::FileId(to) && LineOf(FirstLine(after)) <= LineOf(to)) {
        return 1;
    }
    return 0;
}

unsigned LinesPairUp(TextBasedDesignMod *mod, LineFileWord from, LineFileWord to);
unsigned LeavesSeparator(TextBasedDesignMod *mod, const Array *list, unsigned index, char separator);

// An inserted line: a newline first when it follows an element, the marker comment last and a
// newline after it when it has none.
char *MarkedLine(unsigned after_element, const char *text)
{
    const char *marker = vhdl_file::GetEditMarkerComment();
    const unsigned long n = Strings::len(marker);
    const char *end = (!after_element && (!n || marker[n - 1] != '\n')) ? "\n" : "";
    return Strings::concat(after_element ? "\n" : "", text, marker, end);
}

// Removes a declaration's lines (from its first identifier) and the lines of the removed
// declaration in list[index]; the parts of it removed before are not reported again.
unsigned RemoveDeclarationLines(TextBasedDesignMod *mod, const Array *list, unsigned index, unsigned several_ids)
{
    const VhdlTreeNode *decl = (const VhdlTreeNode *)list->At(index);
    const LineFileWord to = decl->Linefile();
    LineFileWord from = FirstLine(decl);
    if (!to || !from || LineFile::FileId(from) != LineFile::FileId(to)) from = to;
    if (!to) return mod->Remove(to);
    if (SharesLines(list, index, from, to) || !LinesPairUp(mod, from, to)) return 0;
    if (!several_ids) return mod->Remove(from, to);
    static const char *const kAlreadyRemoved[] = {"TBDM-1017", "TBDM-1018"};
    MessageType before[2];
    for (unsigned i = 0; i < 2; i++) {
        before[i] = MessagePrinter::GetTypeOfId(kAlreadyRemoved[i]);
        MessagePrinter::SetTypeOfId(kAlreadyRemoved[i], MESSAGE_IGNORE);
    }
    const unsigned answer = mod->Remove(from, to);
    for (unsigned i = 0; i < 2; i++) {
        if (before[i]) {
            MessagePrinter::SetTypeOfId(kAlreadyRemoved[i], before[i]);
        } else {
            MessagePrinter::ClearTypeOfId(kAlreadyRemoved[i]);
        }
    }
    return answer;
}

// Removes the identifier from the declaration list[index] that declares it: its own line while
// another identifier of the declaration keeps its text, else the whole declaration.
unsigned RemoveDeclaredId(TextBasedDesignMod *mod, const Array *list, unsigned index, const VhdlIdDef *id,
                          char separator)
{
    const VhdlDeclaration *decl = (const VhdlDeclaration *)list->At(index);
    const Array *ids = decl->GetIds();
    unsigned others = 0, shared = 0;
    for (unsigned i = 0; ids && i < ids->Size(); i++) {
        const VhdlIdDef *other = (const VhdlIdDef *)ids->At(i);
        if (!other || other == id || mod->IsRemoved(other->Linefile())) continue;
        others++;
        if (LineFile::Same(other->Linefile(), id->Linefile())) shared = 1;
    }
    if (others) {
        // The line of the subtype, or of another identifier, cannot go with this one.
        if (shared || LineFile::Same(decl->Linefile(), id->Linefile())) return 0;
        if (!id->Linefile() || !LinesPairUp(mod, id->Linefile(), id->Linefile())) return 0;
        return mod->Remove(id->Linefile());
    }
    if (separator && LeavesSeparator(mod, list, index, separator)) return 0;
    return RemoveDeclarationLines(mod, list, index, ids && ids->Size() > 1);
}

unsigned DeclaresId(const VhdlTreeNode *node, const VhdlIdDef *id)
{
    const VhdlDeclaration *decl = dynamic_cast<const VhdlDeclaration *>(node);
    const Array *ids = decl ? decl->GetIds() : nullptr;
    for (unsigned i = 0; ids && i < ids->Size(); i++) {
        if (ids->At(i) == id) return 1;
    }
    return 0;
}

// The text a formal part is written as: its name, or its printed form.
char *FormalText(const VhdlName *formal)
{
    if (!formal) return nullptr;
    if (formal->Name()) return Strings::dup(formal->Name());
    return VhdlTreeNode::PrettyPrintToString(formal);
}

// Whether the line of the location, without its comment and blanks, ends in the character.
unsigned LineEndsIn(TextBasedDesignMod *mod, LineFileWord location, char last)
{
    char *text = mod->GetText(location, 0);
    if (!text) return 0;
    unsigned long end = 0;
    unsigned in_string = 0;
    for (unsigned long i = 0; text[i] && text[i] != '\n'; i++) {
        if (text[i] == '"') in_string = !in_string;
        if (!in_string && text[i] == '-' && text[i + 1] == '-') break;
        end = i + 1;
    }
    while (end && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r')) end--;
    const unsigned ends = end && text[end - 1] == last;
    Strings::free(text);
    return ends;
}

// Whether removing the element at the index, the last one still in the list, would leave the
// separator that ends the line of the element before it.
unsigned LeavesSeparator(TextBasedDesignMod *mod, const Array *list, unsigned index, char separator)
{
    for (unsigned i = index + 1; i < list->Size(); i++) {
        const VhdlTreeNode *later = (const VhdlTreeNode *)list->At(i);
        if (later && !mod->IsRemoved(later->Linefile())) return 0;
    }
    for (unsigned i = index; i > 0; i--) {
        const VhdlTreeNode *earlier = (const VhdlTreeNode *)list->At(i - 1);
        if (earlier && !mod->IsRemoved(earlier->Linefile())) return LineEndsIn(mod, earlier->Linefile(), separator);
    }
    return 0;
}

// Whether the parentheses of the lines from..to (comments and literals left out) pair up among
// themselves, so that the lines can be removed, or text put after them, without taking an
// enclosing list's bracket along. Lines that cannot be read count as not pairing.
unsigned LinesPairUp(TextBasedDesignMod *mod, LineFileWord from, LineFileWord to)
{
    // Nodes read from protected text keep only their file: there is no line to edit.
    if (!LineOf(from) || !LineOf(to)) return 0;
    char *text = mod->GetText(from, LineFile::Same(from, to) ? 0 : to);
    if (!text) return 0;
    long depth = 0;
    unsigned in_string = 0;
    for (unsigned long i = 0; text[i] && depth >= 0; i++) {
        const char c = text[i];
        if (c == '\n') {
            in_string = 0;
        } else if (in_string) {
            if (c == '"') in_string = 0;
        } else if (c == '"') {
            in_string = 1;
        } else if (c == '-' && text[i + 1] == '-') {
            while (text[i + 1] && text[i + 1] != '\n') i++;
        } else if (c == '\'' && text[i + 1] && text[i + 2] == '\'') {
            i += 2;  // a character literal
        } else if (c == '(') {
            depth++;
        } else if (c == ')') {
            depth--;
        }
    }
    Strings::free(text);
    return depth == 0;
}

// Whether the first line after the location that holds more than blanks and a comment starts
// with the closing parenthesis of the list the location's element ends: text put after the
// location's line then lands inside the list.
unsigned ListClosesOnNextLine(TextBasedDesignMod *mod, LineFileWord location)
{
    for (unsigned step = 1; step <= 64; step++) {
        char *text = mod->GetText(LineFile::WithLineNumber(location, LineOf(location) + step), 0);
        if (!text || !*text) {
            Strings::free(text);
            return 0;
        }
        const char *p = text;
        while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\f') p++;
        const char first = *p;
        const unsigned comment = first == '-' && p[1] == '-';
        Strings::free(text);
        if (first == ')') return 1;
        if (first != '\n' && !comment) return 0;
    }
    return 0;
}

// Whether the line of the location starts, after blanks, with the name (letter case ignored)
// followed by no further letter or digit: text put before the line then precedes the name.
unsigned LineStartsWithName(TextBasedDesignMod *mod, LineFileWord location, const char *name)
{
    char *text = mod->GetText(location, 0);
    if (!text || !name) {
        Strings::free(text);
        return 0;
    }
    const char *p = text;
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\f') p++;
    const unsigned long n = Strings::len(name);
    unsigned starts = strncasecmp(p, name, n) == 0;
    if (starts && name[0] != '\\') {
        const char next = p[n];
        starts = !((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') || (next >= '0' && next <= '9') ||
                   next == '_');
    }
    Strings::free(text);
    return starts;
}

const char *ShownName(const VhdlStatement *statement)
{
    const VhdlIdDef *label = statement->GetLabel();
    return label && label->Name() ? label->Name() : "this instance";
}

} // namespace

VhdlIdDef *VhdlDesignUnit::FindLocalId(const char *name, unsigned lower_case) const
{
    if (!name || !_local_scope) return nullptr;
    if (!lower_case) return _local_scope->FindLocal(name);
    char *lowered = Strings::to_lower(Strings::dup(name));
    VhdlIdDef *id = _local_scope->FindLocal(lowered);
    Strings::free(lowered);
    return id;
}

// ---- Defaults: units other than entities and architectures take no edits ----

unsigned VhdlPrimaryUnit::TbdmAddPort(TextBasedDesignMod *, const char *, const char *, const char *, unsigned)
{
    return 0;
}
unsigned VhdlPrimaryUnit::TbdmRemovePort(TextBasedDesignMod *, const char *) { return 0; }
unsigned VhdlSecondaryUnit::TbdmAddSignal(TextBasedDesignMod *, const char *, const char *) { return 0; }
unsigned VhdlSecondaryUnit::TbdmAddInstance(TextBasedDesignMod *, const char *, const char *, const char *,
                                            const char *)
{
    return 0;
}
unsigned VhdlSecondaryUnit::TbdmRemoveSignal(TextBasedDesignMod *, const char *) { return 0; }
unsigned VhdlSecondaryUnit::TbdmRemoveInstance(TextBasedDesignMod *, const char *) { return 0; }
unsigned VhdlSecondaryUnit::TbdmAddPortAssoc(TextBasedDesignMod *, const char *, const char *, const char *)
{
    return 0;
}
unsigned VhdlSecondaryUnit::TbdmReplacePortAssoc(TextBasedDesignMod *, const char *, const char *, const char *,
                                                 unsigned)
{
    return 0;
}
unsigned VhdlSecondaryUnit::TbdmRemovePortAssoc(TextBasedDesignMod *, const char *, const char *, unsigned)
{
    return 0;
}
unsigned VhdlSecondaryUnit::TbdmAddSignalAssignment(TextBasedDesignMod *, const char *, const char *) { return 0; }

// ---- Entity ----

unsigned VhdlEntityDecl::TbdmAddPort(TextBasedDesignMod *mod, const char *name, const char *subtype,
                                     const char *trailing, unsigned first)
{
    if (!mod || !name) return 0;
    const VhdlTreeNode *target = first ? FirstElement(_port_clause) : LastElement(_port_clause);
    if (!target) {
        Error("TBDM: cannot insert '%s' since the design unit has an empty port list", name);
        return 0;
    }
    if (!subtype || !LinesPairUp(mod, first ? FirstLine(target) : target->Linefile(), target->Linefile())) return 0;
    // The new declaration goes on the line after the last one, before the clause's ")", or
    // on the first one's line, before its first identifier.
    if (!first && !ListClosesOnNextLine(mod, target->Linefile())) return 0;
    if (first) {
        const Array *ids = ((const VhdlDeclaration *)target)->GetIds();
        const VhdlIdDef *id = ids && ids->Size() ? (const VhdlIdDef *)ids->At(0) : nullptr;
        if (!id || !LineStartsWithName(mod, FirstLine(target), id->OrigName() ? id->OrigName() : id->Name())) return 0;
    }
    if (!trailing) trailing = "";
    if (!first) {
        char *text = Strings::concat("; ", name, " : ", subtype, " ", trailing);
        const unsigned answer = mod->InsertAfter(target->Linefile(), text, 1, 0);
        Strings::free(text);
        return answer;
    }
    if (_id) {
        _id->Warning("port '%s' is added as the first port of design unit '%s'; existing instances may need to be updated",
                     name, Name());
    }
    char *text = Strings::concat(name, " : ", subtype, " ", trailing, " ; ");
    // Before the declaration's first line: its last line may continue a list of identifiers.
    const unsigned answer = mod->InsertBefore(FirstLine(target), text, 1, 0);
    Strings::free(text);
    return answer;
}

unsigned VhdlEntityDecl::TbdmRemovePort(TextBasedDesignMod *mod, const char *name)
{
    if (!mod || !name) return 0;
    const VhdlIdDef *id = FindLocalId(name, 1);
    if (!id || !id->IsPort() || !_port_clause) return 0;
    for (unsigned i = _port_clause->Size(); i > 0; i--) {
        if (DeclaresId((const VhdlTreeNode *)_port_clause->At(i - 1), id))
            return RemoveDeclaredId(mod, _port_clause, i - 1, id, ';');
    }
    return 0;
}

// ---- Architecture ----

unsigned VhdlArchitectureBody::TbdmAddSignal(TextBasedDesignMod *mod, const char *name, const char *subtype)
{
    if (!mod || !name || !subtype) return 0;
    const VhdlTreeNode *last = LastElement(_decl_part);
    if (last && !LinesPairUp(mod, last->Linefile(), last->Linefile())) return 0;
    char *declaration = Strings::concat("signal ", name, " : ", subtype, " ; ");
    char *text = MarkedLine(last != nullptr, declaration);
    // Without a declaration there is no line to insert at: the recorder refuses it.
    const unsigned answer = mod->InsertAfter(last ? last->Linefile() : 0, text, 1, 0);
    Strings::free(text);
    Strings::free(declaration);
    return answer;
}

unsigned VhdlArchitectureBody::TbdmAddSignalAssignment(TextBasedDesignMod *mod, const char *target,
                                                       const char *value)
{
    if (!mod || !target || !value) return 0;
    const VhdlTreeNode *last = LastElement(_statement_part);
    if (last && !LinesPairUp(mod, last->Linefile(), last->Linefile())) return 0;
    char *assignment = Strings::concat(target, " <= ", value, " ; ");
    char *text = MarkedLine(last != nullptr, assignment);
    const unsigned answer = mod->InsertAfter(last ? last->Linefile() : 0, text, 1, 0);
    Strings::free(text);
    Strings::free(assignment);
    return answer;
}

unsigned VhdlArchitectureBody::TbdmAddInstance(TextBasedDesignMod *mod, const char *unit, const char *label,
                                               const char *generic_map, const char *port_map)
{
    if (!mod || !unit || !label) return 0;
    const VhdlTreeNode *last = LastElement(_statement_part);
    if (last && !LinesPairUp(mod, last->Linefile(), last->Linefile())) return 0;
    char *instance = Strings::concat(label, " : ", unit, " ");
    if (generic_map) {
        char *longer = Strings::concat(instance, generic_map, " ");
        Strings::free(instance);
        instance = longer;
    }
    if (port_map) {
        char *longer = Strings::concat(instance, port_map, " ");
        Strings::free(instance);
        instance = longer;
    }
    char *closed = Strings::concat(instance, "; ");
    char *text = MarkedLine(last != nullptr, closed);
    const unsigned answer = mod->InsertAfter(last ? last->Linefile() : 0, text, 1, 0);
    Strings::free(text);
    Strings::free(closed);
    Strings::free(instance);
    return answer;
}

unsigned VhdlArchitectureBody::TbdmRemoveSignal(TextBasedDesignMod *mod, const char *name)
{
    if (!mod || !name) return 0;
    const VhdlIdDef *id = FindLocalId(name, 1);
    if (!id || !id->IsSignal() || id->IsPort()) return 0;
    unsigned found = 0, index = 0;
    for (unsigned i = 0; _decl_part && i < _decl_part->Size(); i++) {
        if (DeclaresId((const VhdlTreeNode *)_decl_part->At(i), id)) {
            found = 1;
            index = i;
        }
    }
    // A signal declared elsewhere has no line here: the recorder refuses the null location.
    if (!found) return mod->Remove(0);
    return RemoveDeclaredId(mod, _decl_part, index, id, 0);
}

VhdlComponentInstantiationStatement *VhdlArchitectureBody::TbdmFindInstance(const char *label) const
{
    VhdlIdDef *id = FindLocalId(label, 1);
    if (!id) {
        Error("TBDM: cannot find '%s' in architecture '%s'", label, Name());
        return nullptr;
    }
    VhdlStatement *statement = id->GetStatement();
    if (!statement || statement->GetClassId() != 0xc000002cu) {
        id->Error("'%s' is not an instance of '%s'", id->Name(), "a design element");
        return nullptr;
    }
    return static_cast<VhdlComponentInstantiationStatement *>(statement);
}

unsigned VhdlArchitectureBody::TbdmRemoveInstance(TextBasedDesignMod *mod, const char *label)
{
    if (!mod || !label) return 0;
    const VhdlComponentInstantiationStatement *instance = TbdmFindInstance(label);
    if (!instance) return 0;
    const LineFileWord to = instance->Linefile();
    LineFileWord from = FirstLine(instance);
    if (!to) return mod->Remove(to);
    if (LineFile::FileId(from) != LineFile::FileId(to)) from = to;
    // The whole statement goes, from its label's line.
    for (unsigned i = 0; _statement_part && i < _statement_part->Size(); i++) {
        if (_statement_part->At(i) == instance && SharesLines(_statement_part, i, from, to)) return 0;
    }
    if (!LinesPairUp(mod, from, to)) return 0;
    return mod->Remove(from, to);
}

unsigned VhdlArchitectureBody::TbdmAddPortAssoc(TextBasedDesignMod *mod, const char *label, const char *actual,
                                                const char *formal)
{
    if (!mod || !label) return 0;
    const VhdlComponentInstantiationStatement *instance = TbdmFindInstance(label);
    if (!instance) return 0;
    const Array *port_map = instance->GetPortMapAspect();
    const VhdlTreeNode *last = LastElement(port_map);
    if (!last) {
        instance->Error("TBDM: '%s' has no port connections", ShownName(instance));
        return 0;
    }
    if (!actual || !LinesPairUp(mod, last->Linefile(), last->Linefile()) || !ListClosesOnNextLine(mod, last->Linefile()))
        return 0;
    char *text = formal ? Strings::concat(", ", formal, " => (", actual, ") ", vhdl_file::GetEditMarkerComment())
                        : Strings::concat(", ", actual, " ", vhdl_file::GetEditMarkerComment());
    const unsigned answer = mod->InsertAfter(last->Linefile(), text, 1, 0);
    Strings::free(text);
    return answer;
}

unsigned VhdlArchitectureBody::TbdmReplacePortAssoc(TextBasedDesignMod *mod, const char *label, const char *actual,
                                                    const char *formal, unsigned position)
{
    if (!mod || !label) return 0;
    const VhdlComponentInstantiationStatement *instance = TbdmFindInstance(label);
    if (!instance) return 0;
    const Array *port_map = instance->GetPortMapAspect();
    if (!LastElement(port_map)) {
        instance->Error("TBDM: '%s' has no port connections", ShownName(instance));
        return 0;
    }
    unsigned index = port_map->Size();
    if (formal) {
        for (unsigned i = 0; i < port_map->Size() && index == port_map->Size(); i++) {
            const VhdlTreeNode *assoc = (const VhdlTreeNode *)port_map->At(i);
            char *written = assoc ? FormalText(assoc->FormalPart()) : nullptr;
            if (written && !strcmp(written, formal)) index = i;
            Strings::free(written);
        }
    } else if (position < port_map->Size() && port_map->At(position)) {
        index = position;
    }
    if (index == port_map->Size()) {
        instance->Error("TBDM: '%s' has no port connect '%s'", ShownName(instance), formal ? formal : "at this order nr");
        return 0;
    }
    if (!actual) return 0;
    const LineFileWord location = ((const VhdlTreeNode *)port_map->At(index))->Linefile();
    if (SharesLines(port_map, index, location, location) || !LinesPairUp(mod, location, location)) return 0;
    // The separator after the association is on its line: the new line keeps it.
    const char *separator = LineEndsIn(mod, location, ',') ? ", " : " ";
    char *text = formal ? Strings::concat(formal, " => (", actual, ")", separator, vhdl_file::GetEditMarkerComment())
                        : Strings::concat(actual, separator, vhdl_file::GetEditMarkerComment());
    const unsigned answer = mod->Replace(location, text, 1);
    Strings::free(text);
    return answer;
}

unsigned VhdlArchitectureBody::TbdmRemovePortAssoc(TextBasedDesignMod *mod, const char *label, const char *formal,
                                                   unsigned position)
{
    if (!mod || !label) return 0;
    const VhdlComponentInstantiationStatement *instance = TbdmFindInstance(label);
    if (!instance) return 0;
    const Array *port_map = instance->GetPortMapAspect();
    if (!LastElement(port_map)) return 0;
    unsigned index = port_map->Size();
    for (unsigned i = 0; formal && i < port_map->Size() && index == port_map->Size(); i++) {
        const VhdlTreeNode *assoc = (const VhdlTreeNode *)port_map->At(i);
        char *written = assoc ? FormalText(assoc->FormalPart()) : nullptr;
        if (written && !strcmp(written, formal)) index = i;
        Strings::free(written);
    }
    if (index == port_map->Size() && position < port_map->Size() && port_map->At(position)) index = position;
    if (index == port_map->Size()) {
        instance->Error("TBDM: '%s' has no port connect '%s'", ShownName(instance), formal ? formal : "at this order nr");
        return 0;
    }
    const LineFileWord location = ((const VhdlTreeNode *)port_map->At(index))->Linefile();
    if (!location) return 0;
    if (SharesLines(port_map, index, location, location) || !LinesPairUp(mod, location, location) ||
        LeavesSeparator(mod, port_map, index, ',')) {
        return 0;
    }
    return mod->Remove(location);
}
