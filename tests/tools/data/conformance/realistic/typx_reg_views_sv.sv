// Views of generated register structs: nested packed patterns, casts between flat vectors,
// enums and structs, unpacked struct tables by patterns with defaults, streaming into and out
// of byte arrays, queues, array reductions with "with", and enum names as strings; port widths
// from the members of an earlier port.
package typx_view_pkg;
  typedef enum logic [1:0] {A_IDLE, A_BUSY, A_ERR} st_e;
  typedef struct packed { logic [7:0] d; logic de; } h2r_f_t;
  typedef struct packed { h2r_f_t [1:0] f; st_e st; } h2r_t;
  typedef struct { logic [7:0] data; int unsigned cnt; st_e st; } upk_t;
  function automatic logic [7:0] parity8(logic [15:0] v); return {8{^v}}; endfunction
endpackage
module typx_reg_views import typx_view_pkg::*; (input logic clk, input logic [17:0] raw, input h2r_t in_s, output h2r_t h2r, output upk_t u, output st_e st_o);
  h2r_t  regs [4];
  upk_t  table_q [2];
  logic [$bits(h2r_t)-1:0] flat;
  st_e   st;
  int    q [$];
  byte   bytes [4];
  byte   bytes_o [4];
  logic [31:0] word;
  always_comb begin
    h2r = '{f: '{'{d: raw[7:0], de: raw[8]}, '{d: raw[16:9], de: raw[17]}}, st: A_IDLE};
    if (in_s == h2r) h2r.st = A_BUSY;
    flat = h2r;
    h2r = h2r_t'(flat);
    st = st_e'(raw[1:0]);
    st_o = (st inside {A_BUSY, A_ERR}) ? st : A_IDLE;
    u = '{data: parity8(in_s[15:0]), cnt: 32'(raw), st: st};
    word = {>>{bytes}};
    {>>8{bytes_o}} = word;
    regs = '{default: '0};
    regs[1] = in_s;
    table_q = '{'{8'h1, 1, A_IDLE}, '{default: 0, st: A_ERR}};
  end
  always_ff @(posedge clk) begin
    q.push_back(int'(raw));
    if (q.size() > 4) void'(q.pop_front());
    bytes <= '{raw[7:0], raw[15:8], 8'h00, 8'hff};
  end
  logic [1:0][7:0] pk;
  assign pk = {h2r.f[1].d, h2r.f[0].d};
  wire [15:0] wide = pk;
  int sum;
  always_comb sum = bytes.sum() with (int'(item));
  initial begin
    string s;
    s = $sformatf("%s %0d", st.name(), st);
    if (s.len() > 0 && s.substr(0, 1) == "A_") $display(s);
  end
endmodule
package typx_deep_pkg;
  typedef struct packed { struct packed { struct packed { logic [2:0] q; logic qe; } [1:0] f; logic v; } a; logic [4:0] b; } deep_t;
endpackage
module typx_deep_ports import typx_deep_pkg::*; (input deep_t in_s, output logic [$bits(in_s.a.f[0])-1:0] x, output logic [$bits(in_s.a.f[1].q):0] y,
  output logic [$size(in_s.a.f)-1:0] z);
  assign x = in_s.a.f[0];
  assign y = {in_s.a.f[1].q, in_s.a.v};
  always_comb for (int i = 0; i < $size(in_s.a.f); i++) z[i] = in_s.a.f[i].qe;
  localparam int XW = $bits(x);
  initial if (XW != 4 || $bits(y) != 4 || $bits(z) != 2) $error("widths");
endmodule
