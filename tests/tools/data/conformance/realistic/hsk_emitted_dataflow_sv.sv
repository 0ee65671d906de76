/* Generated SystemVerilog-2005 source, emitted from a functional hardware description: one
** module per top entity, leading-comma port lists with the source location of every signal in
** a comment, identifiers and block labels holding '$', escaped names for case alternatives,
** vectors as packed arrays reshaped through concatenations, and every register in its own
** labelled always_ff block.
*/
`timescale 100fs/100fs
module hsk_topEntity
    ( // Inputs
      input logic clk // clock
    , input logic rst // reset
    , input logic en // enable
    , input logic [7:0] x
    , input logic [1:0] sel
    , input logic [31:0] vec_in

      // Outputs
    , output logic [7:0] result_0
    , output logic [31:0] result_1
    , output logic result_2
    );
  // src/Pipeline.hs:31:1-9
  logic [7:0] c$ds_app_arg;
  // src/Pipeline.hs:33:5-9
  logic [7:0] acc;
  logic [7:0] c$app_arg;
  logic [7:0] \c$case_alt ;
  logic [7:0] \c$case_alt_0 ;
  logic [7:0] \c$case_alt_1 ;
  logic [7:0] c$app_arg_0;
  logic [31:0] c$vec;
  logic [7:0] c$vec_elems [0:3];
  logic [31:0] c$vec_mapped;
  logic [15:0] \c$fold_0 ;
  logic [15:0] \c$fold_1 ;
  logic [7:0] \c$fold_res ;
  logic [0:0] c$bool = 1'b0;
  logic [39:0] result;

  // register begin
  always_ff @(posedge clk or posedge rst) begin : c$ds_app_arg_register
    if ( rst) begin
      c$ds_app_arg <= 8'd0;
    end else if (en) begin
      c$ds_app_arg <= c$app_arg;
    end
  end
  // register end

  assign acc = c$ds_app_arg;

  always_comb begin
    case(sel)
      2'b00 : c$app_arg_0 = \c$case_alt ;
      2'b01 : c$app_arg_0 = \c$case_alt_0 ;
      default : c$app_arg_0 = \c$case_alt_1 ;
    endcase
  end

  assign \c$case_alt  = acc + x;
  assign \c$case_alt_0  = acc - x;
  assign \c$case_alt_1  = acc ^ x;
  assign c$app_arg = c$app_arg_0;

  // map begin
  genvar i;
  generate
  for (i=0; i < 4; i = i + 1) begin : map
    logic [7:0] map_in;
    assign map_in = vec_in[i*8+:8];
    logic [7:0] c$map_out;
    // src/Pipeline.hs:40:9-25
    assign c$map_out = map_in + 8'd1;
    assign c$vec_mapped[i*8+:8] = c$map_out;
  end
  endgenerate
  // map end

  // unconcatBitVector begin
  genvar i_0;
  generate
  for (i_0 = 0; i_0 < 4; i_0 = i_0 + 1) begin : mk_array
    assign c$vec_elems[(4-1)-i_0] = c$vec_mapped[i_0*8+:8];
  end
  endgenerate
  // unconcatBitVector end

  // fold begin
  assign \c$fold_0  = {c$vec_elems[0], c$vec_elems[1]};
  assign \c$fold_1  = {c$vec_elems[2], c$vec_elems[3]};
  assign \c$fold_res  = (\c$fold_0 [15:8] + \c$fold_0 [7:0]) + (\c$fold_1 [15:8] + \c$fold_1 [7:0]);
  // fold end

  assign c$vec = {c$vec_elems[3], c$vec_elems[2], c$vec_elems[1], c$vec_elems[0]};

  always_ff @(posedge clk or posedge rst) begin : c$bool_register
    if ( rst) begin
      c$bool <= 1'b0;
    end else begin
      c$bool <= ($unsigned(\c$fold_res ) > $unsigned(acc));
    end
  end

  assign result = {acc, c$vec};

  assign result_0 = result[39:32];

  assign result_1 = result[31:0];

  assign result_2 = c$bool;
endmodule

// A second entity instantiating the first, as the emitter writes hierarchy: positional
// nothing, every port by name, unused outputs left open.
module hsk_wrapper
    ( // Inputs
      input logic clk // clock
    , input logic rst // reset
    , input logic [7:0] x
    , input logic [31:0] v

      // Outputs
    , output logic [7:0] out
    , output logic flag
    );
  logic [7:0] \inst$result_0 ;
  logic [31:0] \inst$result_1 ;
  logic \inst$result_2 ;

  hsk_topEntity hsk_topEntity_inst
    ( .clk (clk)
    , .rst (rst)
    , .en (1'b1)
    , .x (x)
    , .sel (v[1:0])
    , .vec_in (v)
    , .result_0 (\inst$result_0 )
    , .result_1 (\inst$result_1 )
    , .result_2 (\inst$result_2 ) );

  assign out = \inst$result_0  ^ \inst$result_1 [7:0];
  assign flag = \inst$result_2 ;
endmodule
