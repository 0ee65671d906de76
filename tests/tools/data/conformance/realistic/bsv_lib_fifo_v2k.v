// Library primitives that a rule-based compiler's generated modules instantiate: a two-deep
// FIFO and a synchronous register file with lower-case parameters, ready/enable handshakes
// named FULL_N/EMPTY_N, assignment-delay and reset macros with defaults, a guarded-operation
// check that prints a warning, and the initial blocks that seed state with a bit pattern.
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

`ifdef BSV_ASYNC_RESET
  `define BSV_ARESET_EDGE_META or `BSV_RESET_EDGE RST
`else
  `define BSV_ARESET_EDGE_META
`endif

module bsvFIFO2(CLK, RST, D_IN, ENQ, FULL_N, D_OUT, DEQ, EMPTY_N, CLR);
  parameter width = 1;
  parameter guarded = 1'b1;

  input                CLK;
  input                RST;
  input  [width - 1 : 0] D_IN;
  input                ENQ;
  input                DEQ;
  input                CLR;
  output               FULL_N;
  output               EMPTY_N;
  output [width - 1 : 0] D_OUT;

  reg                  full_reg;
  reg                  empty_reg;
  reg  [width - 1 : 0] data0_reg;
  reg  [width - 1 : 0] data1_reg;

  assign FULL_N  = full_reg;
  assign EMPTY_N = empty_reg;
  assign D_OUT   = data0_reg;

  wire d0di  = (ENQ && ! empty_reg) || (ENQ && DEQ && full_reg);
  wire d0d1  = DEQ && ! full_reg;
  wire d0h   = ((! DEQ) && (! ENQ)) || (! DEQ && empty_reg) || (! ENQ && full_reg);
  wire d1di  = ENQ & empty_reg;

`ifdef BSV_NO_INITIAL_BLOCKS
`else // not BSV_NO_INITIAL_BLOCKS
  initial
  begin
    data0_reg = {((width + 1) / 2) {2'b10}};
    data1_reg = {((width + 1) / 2) {2'b10}};
    empty_reg = 1'b0;
    full_reg  = 1'b1;
  end
`endif // BSV_NO_INITIAL_BLOCKS

  always @(posedge CLK `BSV_ARESET_EDGE_META)
  begin
    if (RST == `BSV_RESET_VALUE)
      begin
        empty_reg <= `BSV_ASSIGNMENT_DELAY 1'b0;
        full_reg  <= `BSV_ASSIGNMENT_DELAY 1'b1;
      end
    else
      begin
        if (CLR)
          begin
            empty_reg <= `BSV_ASSIGNMENT_DELAY 1'b0;
            full_reg  <= `BSV_ASSIGNMENT_DELAY 1'b1;
          end
        else if (ENQ && ! DEQ)
          begin
            empty_reg <= `BSV_ASSIGNMENT_DELAY 1'b1;
            full_reg  <= `BSV_ASSIGNMENT_DELAY ! empty_reg;
          end
        else if (DEQ && ! ENQ)
          begin
            full_reg  <= `BSV_ASSIGNMENT_DELAY 1'b1;
            empty_reg <= `BSV_ASSIGNMENT_DELAY ! full_reg;
          end
      end
  end

  always @(posedge CLK)
  begin
    data0_reg <= `BSV_ASSIGNMENT_DELAY
      {width{d0di}} & D_IN | {width{d0d1}} & data1_reg | {width{d0h}} & data0_reg;
    data1_reg <= `BSV_ASSIGNMENT_DELAY
      d1di ? D_IN : data1_reg;
  end

  // synopsys translate_off
  always @(posedge CLK)
  begin: error_checks
    reg deqerror, enqerror;

    deqerror = 0;
    enqerror = 0;
    if (RST == ! `BSV_RESET_VALUE)
      begin
        if (! empty_reg && DEQ)
          begin
            deqerror = 1;
            $display("Warning: FIFO2: %m -- Dequeuing from empty fifo");
          end
        if (! full_reg && ENQ && (! DEQ || guarded))
          begin
            enqerror = 1;
            $display("Warning: FIFO2: %m -- Enqueuing to a full fifo");
          end
      end
  end
  // synopsys translate_on
endmodule

module bsvRegFile(CLK, ADDR_IN, D_IN, WE, ADDR_1, D_OUT_1, ADDR_2, D_OUT_2);
  parameter addr_width = 1;
  parameter data_width = 1;
  parameter lo = 0;
  parameter hi = 1;

  input                      CLK;
  input  [addr_width - 1 : 0] ADDR_IN;
  input  [data_width - 1 : 0] D_IN;
  input                      WE;
  input  [addr_width - 1 : 0] ADDR_1;
  output [data_width - 1 : 0] D_OUT_1;
  input  [addr_width - 1 : 0] ADDR_2;
  output [data_width - 1 : 0] D_OUT_2;

  reg [data_width - 1 : 0] arr[lo:hi];

`ifdef BSV_NO_INITIAL_BLOCKS
`else
  integer i;
  initial
  begin : init_block
    for (i = lo; i <= hi; i = i + 1)
      arr[i] = {((data_width + 1) / 2) {2'b10}};
  end
`endif

  always @(posedge CLK)
  begin
    if (WE)
      arr[ADDR_IN] <= `BSV_ASSIGNMENT_DELAY D_IN;
  end

  assign D_OUT_1 = arr[ADDR_1];
  assign D_OUT_2 = arr[ADDR_2];
endmodule

// A generated module using both primitives, with CAN_FIRE/WILL_FIRE rule signals.
module mkBsvLookup(CLK, RST_N, req_key, EN_req, RDY_req, resp, EN_resp, RDY_resp);
  input  CLK;
  input  RST_N;
  input  [3 : 0] req_key;
  input  EN_req;
  output RDY_req;
  output [15 : 0] resp;
  input  EN_resp;
  output RDY_resp;

  wire [3 : 0] keys$D_OUT;
  wire keys$EMPTY_N, keys$FULL_N, keys$ENQ, keys$DEQ;
  wire [15 : 0] vals$D_IN, vals$D_OUT;
  wire vals$EMPTY_N, vals$FULL_N, vals$ENQ, vals$DEQ;
  wire [15 : 0] tbl$D_OUT_1, tbl$D_OUT_2;
  wire CAN_FIRE_RL_lookup, WILL_FIRE_RL_lookup;

  bsvFIFO2 #(.width(32'd4), .guarded(1'd1)) keys(.RST(RST_N), .CLK(CLK), .D_IN(req_key),
    .ENQ(keys$ENQ), .DEQ(keys$DEQ), .CLR(1'b0), .D_OUT(keys$D_OUT), .FULL_N(keys$FULL_N),
    .EMPTY_N(keys$EMPTY_N));
  bsvFIFO2 #(.width(32'd16), .guarded(1'd1)) vals(.RST(RST_N), .CLK(CLK), .D_IN(vals$D_IN),
    .ENQ(vals$ENQ), .DEQ(vals$DEQ), .CLR(1'b0), .D_OUT(vals$D_OUT), .FULL_N(vals$FULL_N),
    .EMPTY_N(vals$EMPTY_N));
  bsvRegFile #(.addr_width(32'd4), .data_width(32'd16), .lo(4'h0), .hi(4'hF)) tbl(.CLK(CLK),
    .ADDR_IN(4'h0), .D_IN(16'h0), .WE(1'b0), .ADDR_1(keys$D_OUT), .ADDR_2(4'h0),
    .D_OUT_1(tbl$D_OUT_1), .D_OUT_2(tbl$D_OUT_2));

  assign RDY_req = keys$FULL_N ;
  assign keys$ENQ = EN_req ;
  assign CAN_FIRE_RL_lookup = keys$EMPTY_N && vals$FULL_N ;
  assign WILL_FIRE_RL_lookup = CAN_FIRE_RL_lookup ;
  assign keys$DEQ = WILL_FIRE_RL_lookup ;
  assign vals$ENQ = WILL_FIRE_RL_lookup ;
  assign vals$D_IN = tbl$D_OUT_1 ;
  assign resp = vals$D_OUT ;
  assign RDY_resp = vals$EMPTY_N ;
  assign vals$DEQ = EN_resp ;
endmodule
