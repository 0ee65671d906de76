// The declaration macros of the library at module, class, package and function scope, the
// class a macro declares, macro arguments that are types with parameter lists and bit
// concatenations, and the directives a cell bench sets and puts back.
`resetall
`include "mlib47_macros.svh"
`timescale 1ns / 1ps
`default_nettype none

package tb_s47_decl_pkg;
  `m47_counter_decls(pkg, 12)
  `m47_pair_class(name_count_pair, string, int)
  `m47_pair_class(addr_data_pair, bit [15:0], bit [31:0])

  class fixed_buf #(type T = bit, int N = 4);
    T slots[N];
    int unsigned used;
    function void put(T v);
      if (used < N) slots[used++] = v;
    endfunction
  endclass

  function automatic int total(int a, int b);
    `m47_counter_decls(fn, 4, "in a function")
    fn_hits = a + b;
    fn_count = 4'(fn_hits);
    return fn_hits;
  endfunction
endpackage

module tb_s47_decl_scopes;
  import mlib47_pkg::*;
  import tb_s47_decl_pkg::*;

  wire logic clk;
  `m47_counter_decls(mod)
  `m47_counter_decls(wide, 24, "wide counter")
  `m47_queue_decls(addr_data_pair, pairs, 8)
  `m47_buffer_of(fixed_buf #(bit [7:0], 8), bytes)
  `m47_buffer_of(fixed_buf #(.T(string), .N(2)), names)

  class holder;
    `m47_counter_decls(cls, 6)
    `m47_queue_decls(name_count_pair, names)
    `m47_buffer_of(fixed_buf #(logic [3:0], 3), nibbles)
  endclass

  logic [3:0] hi = 4'ha, lo = 4'h5;
  logic [11:0] joined = `m47_join3(hi, lo, {2'b11, 2'b00});

  assign clk = 1'b0;

  initial begin
    holder h = new();
    addr_data_pair p = new(16'h10, 32'h20);
    name_count_pair q = new("beats", 3);
    bytes = new();
    names = new();
    h.nibbles = new();
    bytes.put(`m47_join(hi, lo));
    names.put(`M47_REL_NAME);
    h.nibbles.put(lo);
    h.m_names_q.push_back(q);
    m_pairs_q.push_back(p);
    mod_count = `m47_join(4'(total(1, 2)), lo);
    `m47_check(joined == 12'ha5c, "JOIN", {"join of ", "{hi, lo}", " and more"})
    `m47_check(mod_label == pkg_label && wide_label != mod_label && cls_q_ok(h), "DECL")
    `m47_info("PAIR", {p.image(), ", ", q.image()})
  end

  function automatic bit cls_q_ok(holder h);
    `m47_counter_decls(chk, 2)
    chk_hits = h.m_names_q.size();
    return chk_hits == 1 && h.cls_label == chk_label && pairs_depth == 8 && holder::names_depth == 16;
  endfunction
endmodule

`default_nettype wire
