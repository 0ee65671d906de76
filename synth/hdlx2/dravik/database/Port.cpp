/*
 * Ports and buses keep links in both directions, and this code keeps the two ends in step. A
 * destructor unhooks its object from whatever still points at it, and a rename takes the object
 * out of its netlist and puts it back. Copies start with no owner, net or bus. A bus stores only
 * its left index and direction; the other indices follow from the order and number of its members.
 */
#include "Port.h"

#include "Instance.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Net.h"
#include "Netlist.h"
#include "Set.h"
#include "TypeRange.h"

// ---- Port ----

Port::Port(const char *name, unsigned direction, LineFileWord linefile)
    : DesignObj(name, linefile), _net(nullptr), _dir(direction), _port_bus(nullptr), _owner(nullptr)
{
}

// The tag parameter sets this apart from the deleted copy constructor. The position is not copied,
// so the new port starts at 0xFFFFFFFF.
Port::Port(const Port &from, int /*copy_tag*/)
    : DesignObj(from), _net(nullptr), _dir(from._dir), _port_bus(nullptr), _owner(nullptr)
{
}

Port::~Port()
{
    // Instances let go first: a short port reference finds its port through the position in the
    // view, so that position must hold until they are disconnected.
    if (_owner) {
        // Every instance of the owner loses its connection on this port.
        Set *refs = _owner->GetRefs();
        if (refs) {
            SetIterator iter;
            for (iter.First(refs); SetItem *item = iter.Item(); iter.Next()) {
                static_cast<Instance *>(item->Key())->Disconnect(this);
            }
        }
        _owner->ForgetPortPosition(this);
        _owner->RemovePort(this);
    }
    if (_net) _net->DisconnectPort(this);
    if (_port_bus) {
        Set *members = _port_bus->GetPorts();
        if (members) members->Remove(this);
        _port_bus = nullptr;
    }
}

const char *Port::SetName(const char *name)
{
    // The name changes only while the port is out of the netlist, so the netlist never holds it
    // across the change. The local keeps the owner at hand for the return, whatever RemovePort
    // does to _owner.
    Netlist *owner = _owner;
    if (!owner) return RenameTo(name);
    owner->RemovePort(this);
    RenameTo(name);
    owner->AddPort(this);
    return Name();
}

unsigned long Port::MemSize() const { return DesignObj::MemSize() + sizeof(*this); }

Port *Port::Copy() const { return new Port(*this, 0); }

void Port::SetTypeRange(TypeRange *type_range) { delete type_range; }

// ---- WidePort ----

WidePort::WidePort(const char *name, int64_t left, int64_t right, unsigned direction, LineFileWord linefile)
    : Port(name, direction, linefile), _left(left), _right(right), _type_range(nullptr)
{
}

WidePort::~WidePort() { delete _type_range; }

Port *WidePort::Copy() const
{
    WidePort *copy = new WidePort(Name(), _left, _right, GetDir(), Linefile());
    copy->CopyAtts(this);
    // Each wide port deletes its own range, so the copy needs a separate one.
    if (_type_range) copy->_type_range = _type_range->Copy();
    return copy;
}

uint64_t WidePort::Size() const
{
    // Both ends count: 7 to 0 and 0 to 7 each give 8, and equal bounds give 1.
    return (uint64_t)(_left > _right ? _left - _right : _right - _left) + 1;
}

void WidePort::SetTypeRange(TypeRange *type_range)
{
    // Setting the range already held must do nothing, or the delete below would leave a dangling
    // pointer.
    if (type_range == _type_range) return;
    delete _type_range;
    _type_range = type_range;
}

// ---- PortBus ----

PortBus::PortBus(const char *name, int left, unsigned is_up, unsigned direction, LineFileWord linefile)
    : DesignObj(name, linefile), _dir(direction), _is_up(is_up ? 1 : 0), _left(left), _owner(nullptr),
      _ports(new Set(POINTER_HASH, 2))
{
}

PortBus::~PortBus()
{
    // Members outlive the bus. Clearing their pointer keeps a port destroyed later from reaching
    // into the freed set.
    SetIterator iter;
    for (iter.First(_ports); SetItem *item = iter.Item(); iter.Next()) {
        Port *p = static_cast<Port *>(item->Key());
        DRAVIK_ASSERT(p->Bus() == this);
        p->SetBusInternal(nullptr);
    }
    if (_owner) _owner->RemovePortBus(this);
    delete _ports;
}

const char *PortBus::SetName(const char *name)
{
    Netlist *owner = _owner;
    if (!owner) return RenameTo(name);
    owner->RemovePortBus(this);
    RenameTo(name);
    owner->AddPortBus(this);
    return Name();
}

unsigned long PortBus::MemSize() const { return DesignObj::MemSize() + _ports->MemoryUsage() + sizeof(*this); }

PortBus *PortBus::Copy() const
{
    PortBus *copy = new PortBus(Name(), _left, _is_up, _dir, 0);
    copy->CopyAtts(this);
    return copy;
}

unsigned PortBus::Size() const { return _ports->Size(); }

int PortBus::RightIndex() const
{
    // With left 7 descending, 8 members end at 0; with left 0 ascending, they end at 7. An empty
    // bus gives an index one step before the left one.
    int count = (int)_ports->Size();
    return _is_up ? _left + count - 1 : _left - count + 1;
}

unsigned PortBus::AddPort(Port *port)
{
    if (!port) return 0;
    DRAVIK_ASSERT(!port->Bus());
    if (port->Bus()) return 0;
    port->SetBusInternal(this);
    _ports->Insert(port);
    return 1;
}

Port *PortBus::GetPortAtIndex(int index) const
{
    // Descending from 7, index 5 is position 2, while index 8 gives -1 and so null.
    int position = _is_up ? index - _left : _left - index;
    if (position < 0 || position >= (int)_ports->Size()) return nullptr;
    return static_cast<Port *>(_ports->GetAt((unsigned)position));
}

Port *PortBus::GetPortAt(unsigned position) const
{
    return position < _ports->Size() ? static_cast<Port *>(_ports->GetAt(position)) : nullptr;
}

int PortBus::IndexOf(const Port *port) const
{
    DRAVIK_ASSERT(port && port->Bus() == this);
    // The 0 returned for a port outside this bus can also be a real index, so callers must check
    // membership first.
    if (!port || port->Bus() != this) return 0;
    int position = (int)_ports->IndexOf(port);
    return _is_up ? _left + position : _left - position;
}
