// The Verilog netlist writer: prints netlists of the netlist database as structural
// Verilog, one module per netlist, the modules below a top after it. Primitive and
// operator cells that are instantiated get modules of their own: behavioural bodies
// with db_verilog_writer_full_simulation 1, their gate-level bodies with 0. Every printed
// name goes through a NameSpace cloned from the writer's renaming rules, so names are
// legal (escaped where needed) and unique per module. The writer never changes a netlist
// and is not re-entrant: an entry call on a busy writer answers 0.
#ifndef DRAVIK_VERI_WRITE_H
#define DRAVIK_VERI_WRITE_H

#include <functional>
#include <iosfwd>

class Array;
class DesignObj;
class Instance;
class Library;
class Map;
class Net;
class NetBus;
class NetNameCache;
class NameSpace;
class Netlist;
class Port;
class PortBus;
class Set;
class TypeRange;

class VeriWrite {
public:
    VeriWrite();
    virtual ~VeriWrite();
    VeriWrite(const VeriWrite &) = delete;
    VeriWrite &operator=(const VeriWrite &) = delete;

    // ---- Entry points (1 on success; 0 for a null argument, a busy writer or a file
    // that cannot be opened) ----
    virtual unsigned WriteLibrary(std::ostream &os, Library *library);
    virtual unsigned WriteLibraryFile(const char *path, Library *library);
    virtual unsigned WriteNetlist(std::ostream &os, Netlist *netlist);
    virtual unsigned WriteNetlistFile(const char *path, Netlist *netlist);
    virtual unsigned WriteNetlistEntry(std::ostream &os, Netlist *netlist);
    // A module header with typed port declarations only (from the identifier-type map).
    virtual unsigned WriteStub(std::ostream &os, Netlist *netlist);
    virtual unsigned WriteStubFile(const char *path, Netlist *netlist);
    virtual void WriteTypedPort(std::ostream &os, const TypeRange *type, const char *name, unsigned is_input);
    virtual unsigned WriteLibraryEntry(std::ostream &os, Library *library);
    // One module to the current stream.
    virtual void WriteModule(Netlist *netlist);
    virtual unsigned WriteModuleOnly(std::ostream &os, Netlist *netlist);
    // Adds the netlist and (parents first) every netlist it needs to the set, in write order.
    virtual void CollectNetlists(Set *netlists, Netlist *netlist, unsigned parents_first);
    virtual void WriteLinefileComment(const DesignObj *object);
    virtual void WritePrimitiveInstance(Instance *inst);
    virtual void WriteOperatorInstance(Instance *inst);
    virtual void WriteInstance(Instance *inst);

    // A top of the design written with others: written in full also when it is empty (only
    // the present design is taken for a design rather than a black box otherwise).
    void AddDesignTop(Netlist *netlist);

    // Dialect 0 (default), 1 (Verilog-2001 attributes and port list) or 2.
    void SetDialect(unsigned dialect) { _flags = (_flags & ~3u) | (dialect & 3u); }
    unsigned Dialect() const { return _flags & 3u; }

private:
    // ---- Text ----
    void Text(const char *text);
    // Text of a string literal, its length known without counting.
    template <unsigned long N> void Literal(const char (&text)[N])
    {
        if (!_os) return;
        Put(text, N - 1);
        _column += (unsigned)(N - 1);
    }
    // One character of text.
    void Char(char c)
    {
        if (!_os) return;
        Put(c);
        _column++;
    }
    // A decimal number; "[i]" and "[l:r]" selects (as Format with %d, without its cost).
    void Decimal(long long value);
    void Index(long long index);
    void Bounds(long long left, long long right);
    void Format(const char *format, ...) __attribute__((format(printf, 2, 3)));
    void NewLine();
    void WriteSeparator();
    // The line break a separator past the line width takes.
    void BreakAfterSeparator();
    void EndStatement(const DesignObj *object);
    void WriteAttributes(const DesignObj *object);
    void WriteLiteral(const char *image);

    // ---- Names ----
    void ClearTables();
    void InitRenamingRules();
    // A space with the writer's renaming rules, sized for the names it will hold.
    NameSpace *NewNameSpace(unsigned capacity) const;
    NameSpace *NameSpacesOf(Netlist *netlist, unsigned modules_only);
    void ForgetNetlist(Netlist *netlist);
    void ForgetOne(Netlist *netlist);
    const char *ModuleName(Netlist *netlist);
    NameSpace *PortSpaceOf(Netlist *netlist);
    const char *PortName(const Port *port);
    const char *PortBusName(const PortBus *bus);
    // The net's name in its module, without measuring a name it gave before.
    void WriteNetName(const Net *net);
    const Array *PortListOf(Netlist *view);
    void ForgetPortLists(const Netlist *view);
    // Drops the member lists of the buses of the instance view last written.
    void ForgetViewMembers();
    NameSpace *NetSpaceOf(const Netlist *netlist);
    const char *NetBusName(const NetBus *bus);
    const char *InstanceName(const Instance *inst);
    void WriteModuleName(Netlist *netlist, unsigned modules_only);
    // A new name "Open_%u" (open-net counter) unique among the netlist's net names, for a
    // net made up for an open terminal; the caller frees it.
    char *NewOpenNetName(Netlist *netlist);
    // Whether instances of the view are written with named connections.
    unsigned ConnectsByName(Netlist *view);
    // Declares a net for each open bit an instance connection will print (bits of a partly
    // connected port bus, open ports where they are listed): an undeclared name would be an
    // implicit net.
    void DeclareOpenNets(Netlist *netlist);
    void ForgetOpenNets();
    // The declared net of an open port of the instance.
    void WriteOpenNet(Instance *inst, const Port *port);
    // The port a net stands for: null at once for a net without ports (most of them), else
    // looked up once and kept.
    Port *PortOfNet(const Net *net);
    Port *PortOfNetWithPorts(const Net *net);
    // Each member of the bus is the only port of its net (the bus of a top's port mostly).
    unsigned MembersAreSolePorts(const PortBus *bus);
    void WriteNetRef(const Net *net, Netlist *context, unsigned no_constants = 0);
    unsigned WriteInstancePath(Netlist *context, const Net *net);
    void WriteInitValues(char *values);
    void WriteInitAttribute(unsigned size, const std::function<const Net *(unsigned)> &net_at);
    void WritePortInitDeclaration(Netlist *netlist, unsigned size, const std::function<Port *(unsigned)> &port_at,
                                  const std::function<void()> &write_name);
    void WritePortRef(const Port *port, Netlist *context);
    void WritePortBusRef(const PortBus *bus, Netlist *context);
    void WriteNetBusRef(const NetBus *bus, Netlist *context);
    // The bus's connections on the instance; an open bit prints a made-up net name, or with
    // open_floats (in an expression, where no net can be made up) 1'bz. With bare, bits that
    // are one bus reference are written without braces.
    // members, when given, holds the bus's members in bus order; nets, when given, their nets
    // on the instance (null for an open member).
    void WriteConcat(const PortBus *bus, Instance *inst, unsigned open_floats = 0, unsigned bare = 0,
                     const Array *members = nullptr, Net *const *nets = nullptr);

    // ---- Modules and bodies ----
    unsigned IsWritten(Netlist *netlist) const;
    // Writes the modules that were left out when their turn came and were instantiated
    // afterwards (an operator that could not be printed inline).
    void WriteInstantiatedModules();
    void WritePortList(Netlist *netlist);
    void WritePortDeclarations(Netlist *netlist);
    void WriteStructuralBody(Netlist *netlist);
    void WriteTypeComments(Netlist *netlist);
    void WriteFsmComments(Netlist *netlist);
    unsigned WriteBehaviouralBody(Netlist *netlist);
    void WritePrimitiveBody(Netlist *netlist);
    void WriteCaseSelectorBody(Netlist *netlist);
    void WriteRamPortBody(Netlist *netlist);
    void WriteInlineOperator(Instance *inst);
    void WriteRamAddress(Instance *inst);
    // The write ports of the instance's process on its RAM net as one always block; 0 when
    // the instance cannot be printed so (the caller instantiates it).
    unsigned WriteInlineWritePorts(Instance *inst);
    void WriteWritePortStatement(Instance *inst);
    // The read ports of the RAM net in this netlist, with write-before-read forwarding from
    // the blocking writes of their process that precede them.
    void WriteAllReadPortInstances(Net *ram, Netlist *netlist);
    void WriteForwardedReadPort(Instance *inst, const Array *writes);
    // One read port, inline or as an instance; with temporaries (names, one per output bit)
    // its data goes into them.
    void WriteReadPort(Instance *inst, const Array *temporaries);
    unsigned FileEntry(const char *path, Netlist *netlist, Library *library);
    unsigned Begin(std::ostream &os);
    void End();
    // Text goes to the stream through a buffer of the writer's own (a stream insertion per
    // piece of text cost more than the rest of the writing); Flush empties it into _os,
    // which must happen before _os changes.
    void Put(const char *text, unsigned long length)
    {
        if (length > BUFFER_BYTES - _buffered) {
            PutBeyondBuffer(text, length);
            return;
        }
        __builtin_memcpy(_buffer + _buffered, text, length);
        _buffered += length;
    }
    // Text that does not fit in what is left of the buffer.
    void PutBeyondBuffer(const char *text, unsigned long length);
    void Put(char c)
    {
        if (_buffered == BUFFER_BYTES) Flush();
        _buffer[_buffered++] = c;
    }
    void Flush();

    static constexpr unsigned long BUFFER_BYTES = 1ul << 16;
    std::ostream *_os;
    char *_buffer;
    unsigned long _buffered;
    // The start "   // <file>(" of the location comments of the file last named in one (its
    // id _comment_file_id), made once for the statements of that file; null before the first.
    char *_comment_start;
    unsigned long _comment_start_length;
    unsigned _comment_file_id;
    // The digits of the line last named in a location comment (_comment_line): statements
    // of one declaration follow each other with one location.
    char _comment_digits[24];
    unsigned _comment_digits_length;
    unsigned long _comment_line;
    // The whole comment of that file and line (_comment_length 0: not made).
    char _comment_text[128];
    unsigned long _comment_length = 0;
    // The spelling of the instance name InstanceName answered last, when it spelled a
    // counted name (CountedNames::SPELL_BYTES).
    char _inst_spelling[32];
    unsigned _no_comments;  // db_verilog_writer_no_comments, read once per writing call
    unsigned _column;
    unsigned _indent;
    unsigned _cont_column;
    unsigned _open_counter;
    unsigned _flags;
    unsigned _line_width;
    NameSpace *_renaming_rules;
    Map *_module_spaces;    // Netlist -> module-name NameSpace
    Map *_port_spaces;      // Netlist -> port-name NameSpace
    Map *_net_spaces;       // Netlist -> net-name NameSpace
    // The net-name space last found for a netlist in _net_spaces (names of one module are
    // written together); cleared where a space is removed.
    const Netlist *_last_net_owner;
    NameSpace *_last_net_space;
    // The names NetName gave (a net is named at its declaration and at each connection);
    // emptied where a net space is removed or takes a name after it was made.
    NetNameCache *_net_names;
    Map *_inst_spaces;      // Netlist -> instance-name NameSpace
    Map *_port_of_net;      // Net -> Port (null cached too)
    Map *_sole_ports_of_bus; // PortBus -> itself where each member is its net's only port, else null
    // Netlists whose instances CollectNetlists found with every port connected in its walk of
    // their references (the writer changes no netlist, so it holds for the writing call).
    Set *_all_connected = nullptr;
    // View -> Array of the ports its instances list in turn: a bus by its first member
    // in the view's port order, a single port by itself (ports of direction 3 left out).
    Map *_port_lists;
    Map *_modules_by_cell;  // cell name -> module-name NameSpace holding it
    // The view of the instance statement last written and what every instance of it writes
    // alike: its module name (null for a black box), how it connects, its port list and the
    // port names there (null for a single port), the members of its buses in bus order
    // (an Array each, null for a single port) and the view's position of each bus's first
    // member when the members are the view's ports at positions in a row, at most
    // kRunMembers of them (else PortRefTable::NO_POSITION); dropped with the name spaces.
    Netlist *_instance_view = nullptr;
    const char *_instance_view_name = nullptr;
    unsigned _instance_view_black_box = 0;
    unsigned _instance_view_named = 0;
    const Array *_instance_view_ports = nullptr;
    Array *_instance_view_bus_names;
    Array *_instance_view_members;
    Array *_instance_view_positions;
    static constexpr unsigned kRunMembers = 64;
    // The module names of the first view of each cell, one space (a ring of one space per
    // module made each name a walk over all modules).
    NameSpace *_first_views;
    Set *_written_write_ports;
    Set *_inline_rams;      // RAM nets whose write ports are printed as always blocks
    // Per instance, the names declared for its open port bits (port -> name).
    Map *_open_nets;
    Array *_temp_names;
    Set *_instantiated;     // modules normally left out that an instance statement names
    Set *_skipped;          // modules passed over by WriteModule since they were left out
    Set *_design_tops;      // tops written in full although empty
};

#endif
