// hdlx2: -m sv2017 --set veri_allow_ram_with_constant_index=1 --set veri_allow_any_ram_in_loop=1 --set veri_allow_asynchronous_ram=1 --set veri_allow_2d_packed_ram=1 --ram-candidates
// The memories of vu_ram_candidates.sv with the runtime variables that allow a constant
// index, a loop, two edges and two-dimensional packed vectors: only the package, interface
// and function memories stay out.
`include "vu_ram_candidates.sv"
