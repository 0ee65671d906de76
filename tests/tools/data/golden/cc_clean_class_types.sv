// Typed constraints, coverage, randomize calls and event controls that analyse without a
// message: each check that needs types passes them.
package p;
  typedef enum {A, B, C} kind_e;
  typedef struct packed { bit [3:0] a; bit [3:0] b; } pk_t;
  class pkt;
    rand bit [7:0] data[];
    rand int unsigned len;
    rand kind_e kind;
    rand pk_t hdr;
    rand bit [3:0] q[$];
    rand int arr[8];
    int weights[3] = '{1, 2, 3};
    pkt parent;
    string name;
    constraint c_len { len inside {[1:16]}; data.size() == len; }
    constraint c_sum { data.sum() with (int'(item)) < 1000; }
    constraint c_kind { kind != C -> len < 4; kind dist {A := 1, B := 2, C := 3}; }
    constraint c_hdr { hdr.a < hdr.b; hdr == 8'h12 -> len == 2; }
    constraint c_q { q.size() < 4; foreach (q[i]) q[i] > 0; unique {arr}; }
    constraint c_arr { foreach (arr[i]) { if (i > 0) arr[i] > arr[i-1]; } arr.sum() < 100; }
    constraint c_par { parent == null -> len == 1; if (parent != null) len > 1; }
    constraint c_ord { solve kind before len; soft len == 3; }
    constraint c_cnt { $countones(hdr) == 4; len % 2 == 0; (len & 1) == 0; }
    constraint c_in { len inside {weights}; data[0] inside {8'h00, 8'hff}; }
    constraint c_nm { name.len() == 0 -> len > 0; }
    constraint c_imp { len > 2 -> { data[0] == 0; data[1] == 1; } }
    constraint c_ite { if (kind == A) { len == 1; } else if (kind == B) { len == 2; } else { len == 3; } }
    constraint c_dist { len dist {[1:4] :/ 50, [5:16] :/ 50}; }
    constraint c_enum { kind inside {A, B}; }
  endclass
  class cov;
    bit [3:0] a; int b; kind_e k; bit [7:0] bytes[4];
    covergroup cg;
      option.per_instance = 1;
      option.name = "cg";
      type_option.weight = 2;
      cpa: coverpoint a { bins lo = {[0:7]}; bins hi[] = {[8:15]}; wildcard bins w = {4'b1??0}; illegal_bins ill = {3}; }
      cpk: coverpoint k;
      cpb: coverpoint b { bins set = {1, 2, [10:$]}; }
      cpx: coverpoint bytes[0];
      axk: cross cpa, cpk;
      bit [3:0] cpt: coverpoint a + 1;
    endgroup
    function new(); cg = new(); endfunction
  endclass
  class runner;
    pkt p;
    function void go(); int ok; ok = p.randomize(); ok = p.randomize(null); ok = std::randomize(ok); endfunction
  endclass
endpackage
module top(input logic clk, rst_n);
  logic [3:0] cnt;
  typedef struct packed { logic v; logic [2:0] x; } s_t;
  s_t s;
  wire w;
  event done;
  always @(posedge clk or negedge rst_n) if (!rst_n) cnt <= 0; else cnt <= cnt + 1;
  always @(posedge s.v) cnt <= 1;
  always @(s) cnt <= 2;
  always @(w, cnt) cnt <= 3;
  initial begin @(done); wait (cnt == 3); -> done; end
  always @(posedge clk iff rst_n) cnt <= 4;
endmodule
