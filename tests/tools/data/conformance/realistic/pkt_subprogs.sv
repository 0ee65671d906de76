// A packet parser and its checker written around subroutines: formals of every direction
// with defaults (outputs and refs included), binding by name and by position, ref and const
// ref arguments, static and automatic lifetimes, functions returning structs and arrays, void
// functions and discarded results, $cast called as a function and as a task, casts to sizes,
// signedness and types, and tagged unions decoded with case matches and if matches.
package ps_pkg;
  typedef enum logic [2:0] {OP_NOP, OP_READ, OP_WRITE, OP_ACK, OP_NACK} op_e;
  typedef struct packed {
    op_e         op;
    logic [4:0]  len;
    logic [15:0] addr;
  } hdr_t;
  typedef logic [7:0] bytes4_t [4];
  typedef struct {
    hdr_t    hdr;
    bytes4_t body;
    bit      ok;
  } pkt_t;

  typedef union tagged {
    void        Empty;
    logic [7:0] Short;
    struct packed {
      logic [3:0] kind;
      logic [11:0] value;
    } Long;
  } field_u;

  function automatic hdr_t parse_hdr(input logic [23:0] raw);
    return hdr_t'(raw);
  endfunction

  function automatic bytes4_t split(input logic [31:0] w, input bit swap = 1'b0);
    bytes4_t b;
    for (int i = 0; i < 4; i++) b[i] = swap ? w[8*(3-i) +: 8] : w[8*i +: 8];
    return b;
  endfunction

  function automatic pkt_t build(input logic [23:0] raw, input logic [31:0] payload, input bit swap = 1'b0);
    pkt_t p;
    p.hdr = parse_hdr(raw);
    p.body = split(.w(payload), .swap(swap));
    p.ok = p.hdr.len <= 5'd4;
    return p;
  endfunction

  function automatic int checksum(const ref logic [7:0] data [4], input int seed = 0);
    int sum = seed;
    foreach (data[i]) sum += data[i];
    return sum & 'hff;
  endfunction

  function automatic void bump(ref int counter, input int by = 1);
    counter += by;
  endfunction

  function automatic void min_max(input int a [], output int lo, output int hi);
    lo = a[0];
    hi = a[0];
    foreach (a[i]) begin
      if (a[i] < lo) lo = a[i];
      if (a[i] > hi) hi = a[i];
    end
  endfunction

  function automatic int field_value(input field_u f);
    case (f) matches
      tagged Empty:                         return -1;
      tagged Short .s:                      return int'(s);
      tagged Long '{kind: 4'hf, value: .v}: return -int'(v);
      tagged Long '{kind: .k, value: .v}:   return int'(k) * 4096 + int'(v);
    endcase
  endfunction
endpackage

module ps_parser (
  input  logic        clk,
  input  logic        rst_n,
  input  logic        valid,
  input  logic [23:0] raw_hdr,
  input  logic [31:0] payload,
  output logic        accept,
  output logic [7:0]  sum,
  output ps_pkg::op_e op
);
  import ps_pkg::*;
  pkt_t cur;
  int   seen;

  always_comb begin
    cur = build(raw_hdr, payload);
    accept = valid && cur.ok;
    op = cur.hdr.op;
    sum = 8'(checksum(cur.body));
  end

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) seen <= 0;
    else if (accept) seen <= seen + 1;

  // A counter kept across calls: static lifetime inside an otherwise automatic module.
  function static int calls();
    int n = 0;
    n++;
    return n;
  endfunction

  task automatic report(input string who = "parser", input int level = 0);
    if (level > 1) $display("%s: %0d packets", who, seen);
  endtask

  initial begin
    void'(calls());
    report(.level(2));
    report("ps", 3);
  end
endmodule

module ps_checker;
  import ps_pkg::*;
  typedef enum {C_LOW = 1, C_MID = 4, C_HIGH = 9} cls_e;

  logic [7:0] data [4];
  int         total, lo, hi;
  int         values [] = {5, -2, 11, 3};
  cls_e       c;
  op_e        o;
  field_u     f;
  logic signed [7:0] sb;
  logic [15:0] wide;
  shortint    sh;

  int discard, calls;

  // Outputs and refs left out of a call fall back to the variables their defaults name.
  task automatic measure(input int n, output int result = discard, ref int counter = calls, input string tag = "m");
    result = n * 2;
    counter++;
  endtask

  initial begin
    measure(3);
    measure(4, total);
    measure(.n(5), .tag("x"));
    measure(6, .counter(lo));
    data = split(32'h0403_0201, .swap(1));
    total = checksum(data, .seed(1));
    bump(total);
    bump(.by(5), .counter(total));
    min_max(values, lo, hi);
    if (lo != -2 || hi != 11) $error("min_max");

    // $cast as a function reports success; as a task a bad value is a run-time error.
    if (!$cast(c, 4)) $error("cast to C_MID");
    if ($cast(c, 5)) $error("5 is no cls_e");
    $cast(o, 3'd3);

    sb = signed'(8'hf0);
    wide = 16'(sb);
    sh = shortint'(unsigned'(sb));
    total = int'(sb) + int'($unsigned(sb));
    o = op_e'(total[2:0]);
    total = 32'(signed'(4'b1000));

    f = tagged Empty;
    total = field_value(f);
    f = tagged Short (8'd200);
    total += field_value(f);
    f = tagged Long '{kind: 4'h2, value: 12'h010};
    if (f matches tagged Long '{kind: .k, value: .v} &&& k == 4'h2) total += int'(v);
    if (field_value(tagged Long '{4'hf, 12'd9}) != -9) $error("negative kind");
    void'(field_value(f));
  end
endmodule

module ps_top (
  input logic        clk,
  input logic        rst_n,
  input logic        valid,
  input logic [23:0] raw_hdr,
  input logic [31:0] payload
);
  logic accept;
  logic [7:0] sum;
  ps_pkg::op_e op;
  ps_parser u_parser (.*);
  ps_checker u_chk ();
endmodule
