// $readmemb and $readmemh in initial code: the memory file is read in chunks and cut into
// tokens (blanks separate; // and /* */ comments; '_' inside a token ignored; "@hex" sets the
// address), each data word becomes a value of the memory's word width and is assigned into
// the memory's value in the initial flow.
#include <cstdint>

#include "Array.h"
#include "FileSystem.h"
#include "LineFile.h"
#include "Map.h"
#include "Net.h"
#include "Port.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriDataFlow.h"
#include "VeriElab_SysTasks.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriStatement.h"
#include "VeriStatement_Elab.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"
#include "dravik_stream.h"
#include "veri_file.h"

namespace {

const VeriExpression *ArgumentAt(const Array *args, unsigned i)
{
    return args && i < args->Size() ? static_cast<const VeriExpression *>(args->At(i)) : nullptr;
}

// The file name of the first argument, unquoted; null after VERI-1450.
char *FileNameOf(const VeriSystemTaskEnable *task, const char *keyword)
{
    const VeriExpression *arg = ArgumentAt(task->GetArguments(), 0);
    char *text = nullptr;
    if (arg && arg->IsStringLiteral()) {
        text = arg->ToString();
    } else if (VeriValue *value = arg ? arg->Evaluate(0, nullptr, nullptr, nullptr) : nullptr) {
        text = value->IsString() || !value->IsConstant() ? value->Image() : value->FormatImage(nullptr, "s");
        delete value;
    }
    size_t n = text ? Strings::len(text) : 0;
    if (text && n >= 2 && text[0] == '"' && text[n - 1] == '"') {
        char *inner = Strings::dup(text + 1);
        inner[n - 2] = 0;
        Strings::free(text);
        text = inner;
        n -= 2;
    }
    if (!n) {
        Strings::free(text);
        task->Error("first argument of %s should be a string", keyword);
        return nullptr;
    }
    return text;
}

// The bits of one digit, most significant first, into bits (4 for hex, 1 for binary).
void DigitBits(char c, unsigned is_hex, Net **bits)
{
    const unsigned count = is_hex ? 4 : 1;
    Net *fill = nullptr;
    unsigned number = 0;
    if (c == 'x' || c == 'X') fill = VeriNode::X();
    else if (c == 'z' || c == 'Z' || c == '?') fill = VeriNode::Z();
    else if (c >= '0' && c <= '9') number = (unsigned)(c - '0');
    else if (is_hex && c >= 'a' && c <= 'f') number = (unsigned)(c - 'a' + 10);
    else if (is_hex && c >= 'A' && c <= 'F') number = (unsigned)(c - 'A' + 10);
    else fill = VeriNode::X();
    if (!is_hex && number > 1) fill = VeriNode::X();
    for (unsigned k = 0; k < count; k++)
        bits[k] = fill ? fill : ((number >> (count - 1 - k)) & 1) ? VeriNode::Pwr() : VeriNode::Gnd();
}

// The reader over one file: tokens, addresses and words written into the memory.
class MemoryFileReader {
public:
    MemoryFileReader(const VeriSystemTaskEnable *task, const VeriIdDef *memory, const elab_util::IdShape &shape,
                     unsigned is_hex, const char *file_name, VeriDataFlow *flow)
        : _task(task), _memory(memory), _shape(shape), _is_hex(is_hex), _file_name(file_name), _flow(flow)
    {
        _limit = shape.word / (is_hex ? 4 : 1) + 64;
        _token = Strings::allocate(_limit + 2);
    }
    ~MemoryFileReader() { Strings::free(_token); }
    MemoryFileReader(const MemoryFileReader &) = delete;
    MemoryFileReader &operator=(const MemoryFileReader &) = delete;

    void SetRange(long long start, long long finish)
    {
        _start = start;
        _finish = finish;
        _index = start;
    }

    // Reads the stream to its end or to the end of the words.
    void Read(dravik_stream *stream)
    {
        char buffer[4096];
        while (!_done) {
            stream->read(buffer, (int32_t)sizeof buffer);
            const int64_t got = stream->gcount();
            if (got <= 0) break;
            for (int64_t i = 0; i < got && !_done; i++) Take(buffer[i]);
        }
        if (!_done) EndToken();
    }

private:
    // One character of the file.
    void Take(char c)
    {
        if (_in_block_comment) {
            if (c == '\n') _line++;
            if (_star && c == '/') _in_block_comment = 0;
            _star = c == '*';
            return;
        }
        if (_in_line_comment) {
            if (c == '\n') {
                _line++;
                _in_line_comment = 0;
            }
            return;
        }
        if (_slash) {
            _slash = 0;
            if (c == '/' || c == '*') {
                EndToken();
                if (c == '/') _in_line_comment = 1;
                else _in_block_comment = 1, _star = 0;
                return;
            }
            Append('/');
        }
        if (c == '/') {
            _slash = 1;
            return;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
            EndToken();
            if (c == '\n') _line++;
            return;
        }
        // An underscore separates digits wherever it stands (a leading one too): it is no
        // digit of the word, nor of its size.
        if (c == '_') return;
        Append(c);
    }

    // A token is held up to a bound: beyond it only its last digits are kept, the ones
    // that reach the word.
    void Append(char c)
    {
        if (!_length) {
            _token_line = _line;
            _total = 0;
        }
        _total++;
        if (_length >= _limit) {
            const unsigned keep = _shape.word / (_is_hex ? 4 : 1) + 1;
            for (unsigned k = 0; k < keep; k++) _token[k] = _token[_length - keep + k];
            _length = keep;
            _truncated = 1;
        }
        _token[_length++] = c;
    }

    void EndToken()
    {
        if (!_length) return;
        _token[_length] = 0;
        _length = 0;
        const unsigned truncated = _truncated;
        _truncated = 0;
        if (_after_finish) {
            const char c = _token[0];
            if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
                _task->Warning("illegal entry at %s:%d for index %d in range [%d:%d]", _file_name, (int)_token_line,
                               (int)(_index + 1), (int)_start, (int)_finish);
            _done = 1;
            return;
        }
        if (_token[0] == '@' && !truncated) {
            if (_shape.dims > 1) {
                elab_stmt::Refuse(_task, "an address in the file of a memory of several dimensions");
                _done = 1;
                return;
            }
            _has_address = 1;
            long long address = 0;
            for (const char *p = _token + 1; *p; p++) {
                Net *bits[4];
                DigitBits(*p, 1, bits);
                for (Net *bit : bits) address = address * 2 + (bit == VeriNode::Pwr());
                if (address > 0x7fffffff) address = 0x7fffffff;
            }
            _index = address;
            return;
        }
        Word();
    }

    // The flat word index (the word of the left bounds first) of the word a file of a
    // memory of several dimensions fills at the position: every dimension from its smaller
    // index to its larger, the last fastest.
    long long FlatIndex(long long position) const
    {
        long long flat = 0, stride = 1;
        for (unsigned d = _shape.dims; d-- > 0;) {
            const long long left = _shape.dim_left[d], right = _shape.dim_right[d];
            const long long count = (left >= right ? left - right : right - left) + 1;
            const long long step = position % count;
            position /= count;
            // The index step places above the smaller bound, as a distance from the left.
            const long long from_left = left <= right ? step : count - 1 - step;
            flat += from_left * stride;
            stride *= count;
        }
        return flat;
    }

    void StepIndex()
    {
        if (!_has_address && _index == _finish) {
            _after_finish = 1;
            return;
        }
        _index += _finish >= _start ? 1 : -1;
    }

    void Word()
    {
        const long long low = _shape.left < _shape.right ? _shape.left : _shape.right;
        const long long high = _shape.left < _shape.right ? _shape.right : _shape.left;
        const long long first = _start < _finish ? _start : _finish, last = _start < _finish ? _finish : _start;
        if (_index < low || _index > high) {
            _task->Warning("index %d is out of range [%d:%d] for '%s'", (int)_index, (int)_shape.left,
                           (int)_shape.right, _memory->Name());
            StepIndex();
            return;
        }
        if (_index < first || _index > last) {
            _task->Warning("index %d is out of range [%d:%d] for '%s'", (int)_index, (int)_start, (int)_finish,
                           _memory->Name());
            _done = 1;
            return;
        }
        const unsigned per_digit = _is_hex ? 4 : 1, width = _shape.word;
        const unsigned long long digits_bits = (unsigned long long)_total * per_digit;
        if (digits_bits > width)
            _task->Warning("entry size %d at %s:%d does not match memory width %d", (int)digits_bits, _file_name,
                           (int)_token_line, (int)width);
        // The digits' bits right-aligned in the word; a leading x or z digit extends, else 0.
        Array *nets = new Array(width);
        for (unsigned k = 0; k < width; k++) nets->InsertLast(VeriNode::Gnd());
        const unsigned n = (unsigned)Strings::len(_token);
        unsigned long long placed = 0;
        for (unsigned d = n; d-- > 0 && placed < width;) {
            Net *bits[4];
            DigitBits(_token[d], _is_hex, bits);
            for (unsigned k = per_digit; k-- > 0 && placed < width; placed++) nets->Insert(width - 1 - (unsigned)placed, bits[k]);
        }
        Net *lead[4];
        DigitBits(_token[0], _is_hex, lead);
        if (lead[0] == VeriNode::X() || lead[0] == VeriNode::Z())
            for (; placed < width; placed++) nets->Insert(width - 1 - (unsigned)placed, lead[0]);
        const long long distance = _shape.dims > 1    ? _shape.right - FlatIndex(_index)
                                   : _index > _shape.right ? _index - _shape.right
                                                           : _shape.right - _index;
        _flow->Assign(_memory, new VeriNonConstVal(nets), width, (unsigned)(distance * width));
        StepIndex();
    }

    const VeriSystemTaskEnable *_task;
    const VeriIdDef *_memory;
    elab_util::IdShape _shape;
    unsigned _is_hex;
    const char *_file_name;
    VeriDataFlow *_flow;
    char *_token = nullptr;
    unsigned _limit = 0, _length = 0;
    unsigned long long _total = 0;
    unsigned _truncated = 0, _slash = 0, _star = 0, _in_line_comment = 0, _in_block_comment = 0;
    unsigned _has_address = 0, _after_finish = 0, _done = 0;
    unsigned long _line = 1, _token_line = 1;
    long long _start = 0, _finish = 0, _index = 0;
};

} // namespace

void elab_readmem::ReadMemory(const VeriSystemTaskEnable *task, unsigned is_hex, VeriDataFlow *flow)
{
    const Array *args = task->GetArguments();
    if (!args || args->Size() < 2) return;
    const char *keyword = is_hex ? "$readmemh" : "$readmemb";
    char *name = FileNameOf(task, keyword);
    if (!name) return;
    const VeriExpression *target = ArgumentAt(args, 1);
    VeriIdDef *memory = target ? target->GetId() : nullptr;
    elab_util::IdShape shape;
    if (!memory || !memory->DimensionCount()) {
        Strings::free(name);
        task->Error("second argument of %s should be a memory name", keyword);
        return;
    }
    if (!elab_util::MemoryShapeOf(memory, &shape) || !shape.is_memory || target->GetClassId() != ID_VeriIdRef) {
        Strings::free(name);
        elab_stmt::Refuse(task, "this memory of $readmem");
        return;
    }
    // A memory of several dimensions is filled word after word, each dimension from its
    // smaller index up; the start and finish addresses of a flat range do not apply.
    if (shape.dims > 1 && args->Size() > 2) {
        Strings::free(name);
        elab_stmt::Refuse(task, "a start or finish address into a memory of several dimensions");
        return;
    }
    // Names from the design text are taken as written: "~/" and "%NAME%" are expanded only on
    // request, so the text cannot choose files through the environment.
    if (RuntimeVariables::GetInt("veri_readmem_expand_path")) {
        char *expanded = FileSystem::ExpandPath(name);
        if (expanded) {
            Strings::free(name);
            name = expanded;
        }
    }
    char *path = veri_file::FindIncludeFile(name, task->GetLinefile());
    dravik_ifstream *stream = path ? new dravik_ifstream(path) : nullptr;
    if (!stream || stream->fail()) {
        task->Error("cannot open file '%s'", name);
        delete stream;
        Strings::free(path);
        Strings::free(name);
        return;
    }
    veri_file::AddReadmemFile(path);
    long long start = shape.left < shape.right ? shape.left : shape.right;
    long long finish = shape.left < shape.right ? shape.right : shape.left;
    long long given = 0;
    const VeriExpression *start_arg = ArgumentAt(args, 2), *finish_arg = ArgumentAt(args, 3);
    if (start_arg && elab_util::ConstantInteger(start_arg, &given)) start = given;
    if (finish_arg && elab_util::ConstantInteger(finish_arg, &given)) finish = given;
    MemoryFileReader reader(task, memory, shape, is_hex, name, flow);
    reader.SetRange(start, finish);
    reader.Read(stream);
    delete stream;
    Strings::free(path);
    Strings::free(name);
}

// ---- Memory contents of initial constructs ----

namespace {

// The contents assigned by the initial constructs of the unit under elaboration, driven
// onto the memories' nets when the unit's items are done.
struct PendingContents {
    const VeriIdDef *memory;
    VeriValue *contents;
    const VeriTreeNode *from;
    // A variable that is no memory: only its bits of defined constants are taken.
    unsigned defined_only;
};
Array *s_pending = nullptr;

// Whether a net or another of its ring of wired nets (a continuous assignment joined them)
// has a driver, or is a port that brings a value from outside.
unsigned RingDriven(const Net *net)
{
    const Net *n = net;
    for (unsigned count = 0; n && count < (1u << 20); count++) {
        if (n->NumOfDriverRefs() || n->GetPortByDir(DIR_IN) || n->GetPortByDir(DIR_INOUT)) return 1;
        n = n->WiredNext();
        if (n == net) return 0;
    }
    return n != nullptr;
}

void DeletePending(Array *pending)
{
    for (unsigned i = 0; pending && i < pending->Size(); i++) {
        PendingContents *p = static_cast<PendingContents *>(pending->At(i));
        delete p->contents;
        delete p;
    }
    delete pending;
}

} // namespace

void *elab_readmem::StartUnit()
{
    Array *outer = s_pending;
    s_pending = nullptr;
    return outer;
}

void elab_readmem::TakeContents(const VeriDataFlow &flow, const VeriTreeNode *from)
{
    MapIterator iter;
    for (iter.First(flow.OwnValues()); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Key());
        const VeriValue *value = static_cast<const VeriValue *>(item->Value());
        elab_util::IdShape shape;
        const VeriValue *own = id ? id->GetElaboratedValue() : nullptr;
        if (!value || !own || own->IsMultiPortVal() || !elab_util::MemoryShapeOf(id, &shape)) continue;
        // A variable that statements the initial construct calls (a task) write holds their
        // value where nothing else drives it, as one the construct writes itself; an input
        // is driven from outside.
        if (!shape.is_memory && (!own->IsNonConst() || id->IsNet() || !id->IsVar() || id->IsParam() ||
                                 (id->IsPort() && (!id->IsOutput() || id->IsInout()))))
            continue;
        if (!s_pending) s_pending = new Array(2);
        s_pending->InsertLast(new PendingContents{id, value->Copy(), from, shape.is_memory ? 0u : 1u});
    }
}

void elab_readmem::EndUnit(void *outer, unsigned build)
{
    Array *pending = s_pending;
    s_pending = static_cast<Array *>(outer);
    for (unsigned i = 0; build && pending && i < pending->Size(); i++) {
        PendingContents *p = static_cast<PendingContents *>(pending->At(i));
        VeriValue *target = p->memory->GetElaboratedValue();
        VeriNonConstVal *source = elab_util::Nets(p->contents);
        p->contents = nullptr;
        if (!target || !source) {
            delete source;
            continue;
        }
        // A word bit nothing drives (a ROM's) takes its content as its driver; a bit that a
        // process or an assignment drives keeps the content as its initial value only.
        source->Resize(target->Size());
        for (unsigned bit = target->Size(); bit-- > 0;) {
            Net *into = target->GetNet(bit), *net = source->GetNet(bit);
            if (!into || !net || into == net) continue;
            if (p->defined_only) {
                if ((net != VeriNode::Pwr() && net != VeriNode::Gnd()) || RingDriven(into)) continue;
            } else if (into->NumOfDriverRefs() || into->IsWired()) {
                // A word net merged with another (a ring of wired nets) is driven from elsewhere.
                continue;
            }
            // Nothing drives the word bit, so joining it needs no check of its drivers (a
            // location asks for one); a location is kept for a buffer into another netlist.
            VeriNode::ConnectNets(into, net, into->Owner() == net->Owner() ? 0 : p->from->Linefile());
        }
        delete source;
    }
    DeletePending(pending);
}
