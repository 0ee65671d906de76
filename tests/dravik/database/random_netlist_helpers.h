// Random netlists from a fixed seed, for the equivalence proofs of the netlist passes and for
// their benchmark: gates, multiplexers, word-level operators, flip-flops and latches with
// asynchronous inputs, duplicated cones, constant inputs, unread cones and long chains, with
// the instances added in a shuffled order. No X or Z source is ever made, so an X in a
// written result is a real difference.
#ifndef HDLX2_TEST_RANDOM_NETLIST_HELPERS_H
#define HDLX2_TEST_RANDOM_NETLIST_HELPERS_H

#include <cstdint>

class Netlist;

struct RandomNetlistShape {
    uint64_t seed = 1;
    unsigned inputs = 8;         // input ports (one clock port is added when sequential)
    unsigned outputs = 8;        // output ports on random nets
    unsigned cells = 100;        // cells in the observed logic
    unsigned operators = 1;      // also word-level operators
    unsigned sequential = 1;     // also flip-flops and latches with asynchronous inputs
    unsigned duplicates = 10;    // percent of cells repeated on the same inputs
    unsigned constants = 10;     // percent of inputs tied to a constant
    unsigned dangling = 10;      // percent of extra cells that nothing reads
    unsigned chain = 0;          // length of one chain of gates (0: none)
    unsigned shuffle = 1;        // add the instances in a random order
    unsigned mux_chain = 0;      // the chain is made of multiplexers
    unsigned buses = 0;          // user net buses driven bit by bit by cells of one kind
};

// A new user netlist (cell and view name) in the library "work" with the given shape.
Netlist *BuildRandomNetlist(const char *name, const RandomNetlistShape &shape);

#endif
