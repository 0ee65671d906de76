// A small ALU as a synthesis tool writes its result back out as Verilog: numbered internal
// wires, escaped names of the processes' multiplexers and flip-flops, signed casts of
// arithmetic, registers with initial values and attribute groups on wires and cells.
(* hdlname = "wa_alu" *)
(* top =  1  *)
(* src = "rtl/alu.v:3.1-58.10" *)
module wa_alu(clk, rst, op, a, b, y, zero, ovf);
  (* src = "rtl/alu.v:24.3-33.6" *)
  wire [15:0] _00_;
  wire _01_;
  wire _02_;
  wire _03_;
  wire _04_;
  wire _05_;
  wire _06_;
  wire [15:0] _07_;
  wire [15:0] _08_;
  wire [15:0] _09_;
  wire [15:0] _10_;
  wire [16:0] _11_;
  wire [15:0] _12_;
  wire _13_;
  wire _14_;
  (* src = "rtl/alu.v:10.15-10.16" *)
  input [15:0] a;
  wire [15:0] a;
  (* src = "rtl/alu.v:11.15-11.16" *)
  input [15:0] b;
  wire [15:0] b;
  (* src = "rtl/alu.v:7.9-7.12" *)
  input clk;
  wire clk;
  (* src = "rtl/alu.v:9.15-9.17" *)
  input [2:0] op;
  wire [2:0] op;
  (* src = "rtl/alu.v:14.10-14.13" *)
  output ovf;
  reg ovf = 1'h0;
  (* src = "rtl/alu.v:8.9-8.12" *)
  input rst;
  wire rst;
  (* src = "rtl/alu.v:12.22-12.23" *)
  output [15:0] y;
  reg [15:0] y = 16'h0000;
  (* src = "rtl/alu.v:13.10-13.14" *)
  output zero;
  wire zero;
  (* src = "rtl/alu.v:18.14-18.19" *)
  wire [15:0] \sum.a_ext ;
  (* keep = 32'd1 *)
  wire \u_dbg.probe[0] ;
  (* unused_bits = "0 1 2" *)
  wire [3:0] \$auto$wreduce.cc:455:run$31 ;

  assign _01_ = op == 3'h0;
  assign _02_ = op == 3'h1;
  assign _03_ = op == 3'h2;
  assign _04_ = op == 3'h3;
  assign _05_ = ~(_03_ | _04_);
  assign _06_ = ~(_01_ & _02_);
  assign _07_ = a & b;
  assign _08_ = a | b;
  assign _09_ = a ^ b;
  assign _10_ = $signed(a) >>> b[3:0];
  assign _11_ = $signed({ a[15], a }) + $signed({ b[15], b });
  assign _12_ = $signed(a) - $signed(b);
  assign _13_ = _11_[16] ^ _11_[15];
  assign _14_ = ~|y;
  assign \sum.a_ext  = { {8{a[7]}}, a[7:0] };
  assign \u_dbg.probe[0]  = _05_ ^ _06_;
  assign \$auto$wreduce.cc:455:run$31  = { 1'h0, op };

  (* full_case = 32'd1 *)
  (* src = "rtl/alu.v:25.5-32.12" *)
  function [15:0] \$paramod$0cb1\mux6 ;
    input [15:0] A;
    input [95:0] B;
    input [5:0] S;
    (* parallel_case *)
    casez (S)
      6'b?????1:
        \$paramod$0cb1\mux6  = B[15:0];
      6'b????1?:
        \$paramod$0cb1\mux6  = B[31:16];
      6'b???1??:
        \$paramod$0cb1\mux6  = B[47:32];
      6'b??1???:
        \$paramod$0cb1\mux6  = B[63:48];
      6'b?1????:
        \$paramod$0cb1\mux6  = B[79:64];
      6'b1?????:
        \$paramod$0cb1\mux6  = B[95:80];
      default:
        \$paramod$0cb1\mux6  = A;
    endcase
  endfunction
  assign _00_ = \$paramod$0cb1\mux6 (16'hxxxx, { _12_, _11_[15:0], _10_, _09_, _08_, _07_ },
                { op == 3'h5, op == 3'h4, _04_, _03_, _02_, _01_ });

  (* src = "rtl/alu.v:35.3-41.6" *)
  always @(posedge clk)
    if (rst) y <= 16'h0000;
    else y <= _00_;

  (* src = "rtl/alu.v:35.3-41.6" *)
  always @(posedge clk)
    if (rst) ovf <= 1'h0;
    else if (!_06_) ovf <= _13_;

  assign zero = _14_;
endmodule

// The same tool's form after technology mapping to its own generic gate cells: one cell per
// gate, with the cells' pin names, and a flip-flop cell whose name carries the process.
(* src = "rtl/cnt.v:1.1-20.10" *)
module wa_cnt4(clk, en, q);
  wire _00_;
  wire _01_;
  wire _02_;
  wire _03_;
  wire _04_;
  wire _05_;
  wire _06_;
  input clk;
  wire clk;
  input en;
  wire en;
  output [3:0] q;
  wire [3:0] q;
  (* init = 4'h0 *)
  reg [3:0] \cnt_reg ;
  \$_XOR_  _07_ (.A(\cnt_reg [0]), .B(en), .Y(_00_));
  \$_AND_  _08_ (.A(\cnt_reg [0]), .B(en), .Y(_01_));
  \$_XOR_  _09_ (.A(\cnt_reg [1]), .B(_01_), .Y(_02_));
  \$_AND_  _10_ (.A(\cnt_reg [1]), .B(_01_), .Y(_03_));
  \$_XOR_  _11_ (.A(\cnt_reg [2]), .B(_03_), .Y(_04_));
  \$_NAND_ _12_ (.A(\cnt_reg [2]), .B(_03_), .Y(_05_));
  \$_XNOR_ _13_ (.A(\cnt_reg [3]), .B(_05_), .Y(_06_));
  (* src = "rtl/cnt.v:12.3-15.6" *)
  always @(posedge clk)
    \cnt_reg  <= { ~_06_, _04_, _02_, _00_ };
  initial \cnt_reg  = 4'h0;
  assign q = \cnt_reg ;
endmodule

// The generic gate cells the mapped netlist instantiates, with escaped names as the tool's
// cell library gives them.
(* blackbox_model = "no" *)
module \$_XOR_ (A, B, Y);
  input A, B;
  output Y;
  assign Y = A ^ B;
endmodule

module \$_XNOR_ (A, B, Y);
  input A, B;
  output Y;
  assign Y = ~(A ^ B);
endmodule

module \$_AND_ (A, B, Y);
  input A, B;
  output Y;
  assign Y = A & B;
endmodule

module \$_NAND_ (A, B, Y);
  input A, B;
  output Y;
  assign Y = ~(A & B);
endmodule

// A flattened top joining both, with hierarchical names kept in escaped wire names.
module wa_top(clk, rst, sel, a, b, res, cnt);
  input clk, rst;
  input [2:0] sel;
  input [15:0] a, b;
  output [15:0] res;
  output [3:0] cnt;
  wire \u_alu.zero ;
  wire \u_alu.ovf ;
  (* src = "rtl/top.v:9.8-9.40" *)
  wire [3:0] \$techmap\u_cnt.$0\cnt[3:0] ;
  wa_alu u_alu (.clk(clk), .rst(rst), .op(sel), .a(a), .b(b), .y(res), .zero(\u_alu.zero ), .ovf(\u_alu.ovf ));
  wa_cnt4 u_cnt (.clk(clk), .en(\u_alu.zero  | \u_alu.ovf ), .q(\$techmap\u_cnt.$0\cnt[3:0] ));
  assign cnt = \$techmap\u_cnt.$0\cnt[3:0] ;
endmodule
