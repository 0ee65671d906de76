// Verilog in the form that rule-scheduling compilers emit: method ports with ready and
// enable signals, a reset value and an assignment delay taken from macros that the file
// defines only when the includer has not, registers with D_IN/EN pairs, rule firing signals
// WILL_FIRE_ and CAN_FIRE_, and initial blocks that fill every register with a pattern
// unless initial blocks are switched off.
`ifdef GRS_ASSIGNMENT_DELAY
`else
  `define GRS_ASSIGNMENT_DELAY
`endif

`ifdef GRS_POSITIVE_RESET
  `define GRS_RESET_VALUE 1'b1
  `define GRS_RESET_EDGE posedge
`else
  `define GRS_RESET_VALUE 1'b0
  `define GRS_RESET_EDGE negedge
`endif

module mkGrsCounterPipe(CLK,
                        RST_N,

                        put_v,
                        EN_put,
                        RDY_put,

                        EN_get,
                        get,
                        RDY_get,

                        count,
                        RDY_count);
  input  CLK;
  input  RST_N;

  // action method put
  input  [31 : 0] put_v;
  input  EN_put;
  output RDY_put;

  // actionvalue method get
  input  EN_get;
  output [31 : 0] get;
  output RDY_get;

  // value method count
  output [7 : 0] count;
  output RDY_count;

  // signals for module outputs
  wire [31 : 0] get;
  wire [7 : 0] count;
  wire RDY_count, RDY_get, RDY_put;

  // register stage0
  reg [31 : 0] stage0;
  wire [31 : 0] stage0$D_IN;
  wire stage0$EN;

  // register stage0_valid
  reg stage0_valid;
  wire stage0_valid$D_IN, stage0_valid$EN;

  // register stage1
  reg [31 : 0] stage1;
  wire [31 : 0] stage1$D_IN;
  wire stage1$EN;

  // register stage1_valid
  reg stage1_valid;
  wire stage1_valid$D_IN, stage1_valid$EN;

  // register total
  reg [7 : 0] total;
  wire [7 : 0] total$D_IN;
  wire total$EN;

  // rule scheduling signals
  wire CAN_FIRE_RL_advance, WILL_FIRE_RL_advance, CAN_FIRE_put, WILL_FIRE_put, CAN_FIRE_get, WILL_FIRE_get;

  // inputs to muxes for submodule ports
  wire [31 : 0] MUX_stage1$write_1__VAL_1;
  wire MUX_stage1_valid$write_1__SEL_1;

  // remaining internal signals
  wire [31 : 0] x__h412, y__h417;
  wire stage1_valid_AND_NOT_EN_get___d9;

  // action method put
  assign RDY_put = !stage0_valid;
  assign CAN_FIRE_put = !stage0_valid;
  assign WILL_FIRE_put = EN_put;

  // actionvalue method get
  assign get = stage1;
  assign RDY_get = stage1_valid;
  assign CAN_FIRE_get = stage1_valid;
  assign WILL_FIRE_get = EN_get;

  // value method count
  assign count = total;
  assign RDY_count = 1'd1;

  // rule RL_advance
  assign CAN_FIRE_RL_advance = stage0_valid && (!stage1_valid || EN_get);
  assign WILL_FIRE_RL_advance = CAN_FIRE_RL_advance;

  // inlined wires
  assign MUX_stage1$write_1__VAL_1 = x__h412 + y__h417;
  assign MUX_stage1_valid$write_1__SEL_1 = WILL_FIRE_RL_advance;

  // register stage0
  assign stage0$D_IN = put_v;
  assign stage0$EN = EN_put;

  // register stage0_valid
  assign stage0_valid$D_IN = EN_put;
  assign stage0_valid$EN = EN_put || WILL_FIRE_RL_advance;

  // register stage1
  assign stage1$D_IN = MUX_stage1$write_1__VAL_1;
  assign stage1$EN = WILL_FIRE_RL_advance;

  // register stage1_valid
  assign stage1_valid$D_IN = MUX_stage1_valid$write_1__SEL_1 || stage1_valid_AND_NOT_EN_get___d9;
  assign stage1_valid$EN = 1'd1;

  // register total
  assign total$D_IN = total + 8'd1;
  assign total$EN = EN_get;

  // remaining internal signals
  assign stage1_valid_AND_NOT_EN_get___d9 = stage1_valid && !EN_get;
  assign x__h412 = { stage0[15:0], stage0[31:16] };
  assign y__h417 = stage0 ^ 32'hA5A5A5A5;

  // handling of inlined registers

  always@(posedge CLK or `GRS_RESET_EDGE RST_N)
  if (RST_N == `GRS_RESET_VALUE)
    begin
      stage0_valid <= `GRS_ASSIGNMENT_DELAY 1'd0;
      stage1_valid <= `GRS_ASSIGNMENT_DELAY 1'd0;
      total <= `GRS_ASSIGNMENT_DELAY 8'd0;
    end
  else
    begin
      if (stage0_valid$EN)
        stage0_valid <= `GRS_ASSIGNMENT_DELAY stage0_valid$D_IN;
      if (stage1_valid$EN)
        stage1_valid <= `GRS_ASSIGNMENT_DELAY stage1_valid$D_IN;
      if (total$EN) total <= `GRS_ASSIGNMENT_DELAY total$D_IN;
    end

  always@(posedge CLK)
  begin
    if (stage0$EN) stage0 <= `GRS_ASSIGNMENT_DELAY stage0$D_IN;
    if (stage1$EN) stage1 <= `GRS_ASSIGNMENT_DELAY stage1$D_IN;
  end

  // synopsys translate_off
  `ifdef GRS_NO_INITIAL_BLOCKS
  `else // not GRS_NO_INITIAL_BLOCKS
  initial
  begin
    stage0 = 32'hAAAAAAAA;
    stage0_valid = 1'h0;
    stage1 = 32'hAAAAAAAA;
    stage1_valid = 1'h0;
    total = 8'hAA;
  end
  `endif // GRS_NO_INITIAL_BLOCKS
  // synopsys translate_on

  // handling of system tasks

  // synopsys translate_off
  always@(negedge CLK)
  begin
    #0;
    if (RST_N != `GRS_RESET_VALUE)
      if (WILL_FIRE_get && !RDY_get)
        $display("Error: \"pipe.bsv\", line 31, column 18: (R0001)\n  Method get enabled while not ready");
  end
  // synopsys translate_on
endmodule  // mkGrsCounterPipe

// A primitive the generated modules instantiate: a register with an enable and a reset
// value parameter.
module GrsRegUN(CLK, EN, D_IN, Q_OUT);
  parameter width = 1;
  parameter init = {(width + 1)/2{2'b10}};
  input CLK;
  input EN;
  input [width - 1 : 0] D_IN;
  output [width - 1 : 0] Q_OUT;
  reg [width - 1 : 0] Q_OUT;

  always@(posedge CLK)
  begin
    if (EN)
      Q_OUT <= `GRS_ASSIGNMENT_DELAY D_IN;
  end

`ifdef GRS_NO_INITIAL_BLOCKS
`else
  initial
  begin
    Q_OUT = init[width - 1 : 0];
  end
`endif
endmodule

module mkGrsTop(CLK, RST_N, din, EN_din, dout, cnt);
  input CLK, RST_N;
  input [31 : 0] din;
  input EN_din;
  output [31 : 0] dout;
  output [7 : 0] cnt;
  wire pipe$RDY_put, pipe$RDY_get, pipe$RDY_count;
  wire [31 : 0] held$Q_OUT;

  mkGrsCounterPipe pipe(.CLK(CLK),
                        .RST_N(RST_N),
                        .put_v(din),
                        .EN_put(EN_din && pipe$RDY_put),
                        .EN_get(pipe$RDY_get),
                        .get(dout),
                        .count(cnt),
                        .RDY_put(pipe$RDY_put),
                        .RDY_get(pipe$RDY_get),
                        .RDY_count(pipe$RDY_count));

  GrsRegUN #(.width(32'd32), .init(32'd0)) held(.CLK(CLK), .EN(pipe$RDY_get), .D_IN(dout), .Q_OUT(held$Q_OUT));
endmodule
