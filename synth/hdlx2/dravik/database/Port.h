// Ports of a netlist (the connection points of its interface), wide ports of operator
// cells, and port buses that group the ports of one HDL vector.
#ifndef DRAVIK_PORT_H
#define DRAVIK_PORT_H

#include <cstdint>

#include "DesignObj.h"

class Net;
class Netlist;
class PortBus;
class Set;
class TypeRange;

// Port directions.
enum PortDirection { DIR_INOUT = 0, DIR_IN = 1, DIR_OUT = 2, DIR_NONE = 3 };

class Port : public DesignObj {
public:
    Port(const char *name, unsigned direction, LineFileWord linefile);
    // Disconnects every instance of the owner from this port, leaves the owner, the net
    // and the bus.
    ~Port() override;
    Port(const Port &) = delete;

    void Save(SaveRestore &save_restore) const override;
    const char *SetName(const char *name) override;
    unsigned IsPort() const override { return 1; }
    unsigned long MemSize() const override;

    // ---- Port operations, in slot order ----
    // A new unowned, unconnected port with the same name, direction, location and attributes.
    virtual Port *Copy() const;
    virtual unsigned IsWidePort() const { return 0; }
    virtual int64_t LeftIndex() const { return 0; }
    virtual int64_t RightIndex() const { return 0; }
    virtual uint64_t Size() const { return 1; }
    virtual TypeRange *GetTypeRange() const { return nullptr; }
    // Takes ownership; a plain port deletes it.
    virtual void SetTypeRange(TypeRange *type_range);

    unsigned GetDir() const { return _dir; }
    Net *GetNet() const { return _net; }
    // Its place in the view, given at its first connection and kept for its life: where the
    // port reference tables of the view's instances index it. 0xFFFFFFFF before.
    unsigned Position() const { return _position; }
    void SetPosition(unsigned position) { _position = position; }
    PortBus *Bus() const { return _port_bus; }
    Netlist *Owner() const { return _owner; }

    // Bookkeeping of the owning containers (netlist, net, bus).
    void SetNetInternal(Net *net) { _net = net; }
    void SetOwner(Netlist *owner) { _owner = owner; }
    void SetBusInternal(PortBus *bus) { _port_bus = bus; }

protected:
    Port(const Port &from, int copy_tag);

private:
    Net *_net;
    unsigned _dir;
    unsigned _position = 0xFFFFFFFFu;
    PortBus *_port_bus;
    Netlist *_owner;
};

class WidePort : public Port {
public:
    WidePort(const char *name, int64_t left, int64_t right, unsigned direction, LineFileWord linefile);
    ~WidePort() override;

    void Save(SaveRestore &save_restore) const override;
    Port *Copy() const override;
    unsigned IsWidePort() const override { return 1; }
    int64_t LeftIndex() const override { return _left; }
    int64_t RightIndex() const override { return _right; }
    uint64_t Size() const override;
    TypeRange *GetTypeRange() const override { return _type_range; }
    void SetTypeRange(TypeRange *type_range) override;

private:
    int64_t _left;
    int64_t _right;
    TypeRange *_type_range;
};

class PortBus : public DesignObj {
public:
    PortBus(const char *name, int left, unsigned is_up, unsigned direction, LineFileWord linefile);
    // Clears the members' bus (they are not deleted) and leaves the owner.
    ~PortBus() override;
    PortBus(const PortBus &) = delete;

    void Save(SaveRestore &save_restore) const override;
    const char *SetName(const char *name) override;
    unsigned IsPortBus() const override { return 1; }
    unsigned long MemSize() const override;

    // ---- Port bus operations, in slot order ----
    // Same name, left index, direction, ascending flag, location and attributes; no members.
    virtual PortBus *Copy() const;
    virtual unsigned Size() const;
    virtual unsigned IsUp() const { return _is_up; }
    virtual int LeftIndex() const { return _left; }
    virtual int RightIndex() const;

    // Appends a port that is in no bus; 0 for null.
    unsigned AddPort(Port *port);
    // The member at a bus index, null outside the bus.
    Port *GetPortAtIndex(int index) const;
    // The bus index of a member.
    int IndexOf(const Port *port) const;
    // The member at a position (0 first), null outside.
    Port *GetPortAt(unsigned position) const;
    unsigned GetDir() const { return _dir; }
    Netlist *Owner() const { return _owner; }
    void SetOwner(Netlist *owner) { _owner = owner; }
    // Members in bus order.
    Set *GetPorts() const { return _ports; }

private:
    unsigned _dir;
    unsigned _is_up;
    int _left;
    Netlist *_owner;
    Set *_ports;
};

#endif
