// A rule-scheduled counter and a two-element queue as a Haskell-flavoured high-level compiler
// writes them: method ports with RDY_ and EN_ prefixes, assignment-delay and reset-value macros
// with defaults, a conditional initial block that seeds every register with a bit pattern, and
// the compiler's synopsys pragmas.
`ifdef BSV_ASSIGNMENT_DELAY
`else
  `define BSV_ASSIGNMENT_DELAY
`endif

`ifdef BSV_POSITIVE_RESET
  `define BSV_RESET_VALUE 1'b1
  `define BSV_RESET_EDGE posedge
`else
  `define BSV_RESET_VALUE 1'b0
  `define BSV_RESET_EDGE negedge
`endif

module mkBsvCounter(CLK,
                    RST_N,

                    incr_by,
                    EN_incr,
                    RDY_incr,

                    read,
                    RDY_read,

                    EN_clear,
                    RDY_clear);
  input  CLK;
  input  RST_N;

  // action method incr
  input  [15 : 0] incr_by;
  input  EN_incr;
  output RDY_incr;

  // value method read
  output [15 : 0] read;
  output RDY_read;

  // action method clear
  input  EN_clear;
  output RDY_clear;

  // signals for module outputs
  wire [15 : 0] read;
  wire RDY_clear, RDY_incr, RDY_read;

  // register count
  reg [15 : 0] count;
  wire [15 : 0] count$D_IN;
  wire count$EN;

  // register busy
  reg busy;
  wire busy$D_IN, busy$EN;

  // rule scheduling signals
  wire WILL_FIRE_RL_settle, CAN_FIRE_RL_settle;

  // remaining internal signals
  wire [15 : 0] x__h412;

  // action method incr
  assign RDY_incr = !busy ;

  // value method read
  assign read = count ;
  assign RDY_read = 1'd1 ;

  // action method clear
  assign RDY_clear = 1'd1 ;

  // rule RL_settle
  assign CAN_FIRE_RL_settle = busy ;
  assign WILL_FIRE_RL_settle = CAN_FIRE_RL_settle && !EN_clear ;

  // register count
  assign count$D_IN = EN_clear ? 16'd0 : x__h412 ;
  assign count$EN = EN_incr || EN_clear ;

  // register busy
  assign busy$D_IN = EN_incr && !EN_clear ;
  assign busy$EN = EN_incr || WILL_FIRE_RL_settle || EN_clear ;

  // remaining internal signals
  assign x__h412 = count + incr_by ;

  // handling of inlined registers

  always@(posedge CLK or `BSV_RESET_EDGE RST_N)
  if (RST_N == `BSV_RESET_VALUE)
    begin
      count <= `BSV_ASSIGNMENT_DELAY 16'd0;
      busy <= `BSV_ASSIGNMENT_DELAY 1'd0;
    end
  else
    begin
      if (count$EN) count <= `BSV_ASSIGNMENT_DELAY count$D_IN;
      if (busy$EN) busy <= `BSV_ASSIGNMENT_DELAY busy$D_IN;
    end

  // synopsys translate_off
  `ifdef BSV_NO_INITIAL_BLOCKS
  `else // not BSV_NO_INITIAL_BLOCKS
  initial
  begin
    count = 16'hAAAA;
    busy = 1'h0;
  end
  `endif // BSV_NO_INITIAL_BLOCKS
  // synopsys translate_on
endmodule  // mkBsvCounter

module mkBsvPipe2(CLK,
                  RST_N,

                  enq_x,
                  EN_enq,
                  RDY_enq,

                  EN_deq,
                  RDY_deq,

                  first,
                  RDY_first,

                  total,
                  RDY_total);
  input  CLK;
  input  RST_N;

  input  [15 : 0] enq_x;
  input  EN_enq;
  output RDY_enq;

  input  EN_deq;
  output RDY_deq;

  output [15 : 0] first;
  output RDY_first;

  output [15 : 0] total;
  output RDY_total;

  wire [15 : 0] first, total;
  wire RDY_deq, RDY_enq, RDY_first, RDY_total;

  // register q_data_0 and q_data_1
  reg [15 : 0] q_data_0, q_data_1;
  wire [15 : 0] q_data_0$D_IN, q_data_1$D_IN;
  wire q_data_0$EN, q_data_1$EN;

  // register q_cnt
  reg [1 : 0] q_cnt;
  reg [1 : 0] q_cnt$D_IN;
  wire q_cnt$EN;

  // ports of submodule ctr
  wire [15 : 0] ctr$incr_by, ctr$read;
  wire ctr$EN_clear, ctr$EN_incr, ctr$RDY_clear, ctr$RDY_incr, ctr$RDY_read;

  // inputs to muxes for submodule ports
  wire [15 : 0] MUX_q_data_0$write_1__VAL_1;
  wire MUX_q_data_0$write_1__SEL_1;

  assign RDY_enq = q_cnt != 2'd2 ;
  assign RDY_deq = q_cnt != 2'd0 ;
  assign first = q_data_0 ;
  assign RDY_first = q_cnt != 2'd0 ;
  assign total = ctr$read ;
  assign RDY_total = ctr$RDY_read ;

  // submodule ctr
  mkBsvCounter ctr(.CLK(CLK),
                   .RST_N(RST_N),
                   .incr_by(ctr$incr_by),
                   .EN_incr(ctr$EN_incr),
                   .EN_clear(ctr$EN_clear),
                   .RDY_incr(ctr$RDY_incr),
                   .read(ctr$read),
                   .RDY_read(ctr$RDY_read),
                   .RDY_clear(ctr$RDY_clear));

  assign MUX_q_data_0$write_1__SEL_1 = EN_enq && (q_cnt == 2'd0 || q_cnt == 2'd1 && EN_deq) ;
  assign MUX_q_data_0$write_1__VAL_1 = (q_cnt == 2'd0 || EN_deq && q_cnt == 2'd1) ? enq_x : q_data_1 ;

  assign q_data_0$D_IN = MUX_q_data_0$write_1__SEL_1 ? MUX_q_data_0$write_1__VAL_1 : q_data_1 ;
  assign q_data_0$EN = MUX_q_data_0$write_1__SEL_1 || EN_deq ;
  assign q_data_1$D_IN = enq_x ;
  assign q_data_1$EN = EN_enq && (q_cnt == 2'd1 && !EN_deq || q_cnt == 2'd2) ;

  // register q_cnt: one case per combination of the two methods
  always@(EN_enq or EN_deq or q_cnt)
  begin
    case ({ EN_enq, EN_deq })
      2'b10: q_cnt$D_IN = q_cnt + 2'd1;
      2'b01: q_cnt$D_IN = q_cnt - 2'd1;
      default: q_cnt$D_IN = q_cnt /* unspecified value */ ;
    endcase
  end
  assign q_cnt$EN = EN_enq != EN_deq ;

  assign ctr$incr_by = enq_x ;
  assign ctr$EN_incr = EN_enq && ctr$RDY_incr ;
  assign ctr$EN_clear = 1'b0 ;

  always@(posedge CLK)
  begin
    if (RST_N == `BSV_RESET_VALUE)
      begin
        q_cnt <= `BSV_ASSIGNMENT_DELAY 2'd0;
      end
    else
      begin
        if (q_cnt$EN) q_cnt <= `BSV_ASSIGNMENT_DELAY q_cnt$D_IN;
      end
    if (q_data_0$EN) q_data_0 <= `BSV_ASSIGNMENT_DELAY q_data_0$D_IN;
    if (q_data_1$EN) q_data_1 <= `BSV_ASSIGNMENT_DELAY q_data_1$D_IN;
  end

  // synopsys translate_off
  `ifdef BSV_NO_INITIAL_BLOCKS
  `else // not BSV_NO_INITIAL_BLOCKS
  initial
  begin
    q_cnt = 2'h2;
    q_data_0 = 16'hAAAA;
    q_data_1 = 16'hAAAA;
  end
  `endif // BSV_NO_INITIAL_BLOCKS
  // synopsys translate_on

  // handling of system tasks

  // synopsys translate_off
  always@(negedge CLK)
  begin
    #0;
    if (RST_N != `BSV_RESET_VALUE)
      if (EN_enq && q_cnt == 2'd2)
        $display("Dynamic assertion failed: enq on a full queue");
  end
  // synopsys translate_on
endmodule  // mkBsvPipe2
