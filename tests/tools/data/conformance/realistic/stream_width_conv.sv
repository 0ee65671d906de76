// mode: sv2012
// Stream width converters and a skid buffer over a payload type parameter: interfaces
// parameterised by type, generic interface ports with modports chosen at the instance,
// declarations of type(...) and $bits of a type parameter, var ports, two-state bit
// vectors, unpacked array concatenation, a replicate-by-parameter gearbox and a
// generate if/else-if/else ladder choosing the converter by ratio.
interface sw6_stream_if #(parameter type T = logic [7:0]) (input logic clk, input logic rst_n);
  T     data;
  logic valid;
  logic ready;
  logic last;
  modport src (output data, valid, last, input ready, clk, rst_n);
  modport dst (input data, valid, last, clk, rst_n, output ready);
endinterface

module sw6_skid #(parameter type T = logic [31:0]) (
  interface    up,
  interface    down
);
  T     hold;
  logic full;
  logic hold_last;

  assign up.ready = !full;

  always_ff @(posedge up.clk or negedge up.rst_n)
    if (!up.rst_n) full <= 1'b0;
    else if (up.valid && up.ready && down.valid && !down.ready) begin
      full      <= 1'b1;
      hold      <= up.data;
      hold_last <= up.last;
    end else if (down.ready) full <= 1'b0;

  assign down.valid = full || up.valid;
  assign down.data  = full ? hold : up.data;
  assign down.last  = full ? hold_last : up.last;
endmodule

// Narrow to wide: RATIO beats gathered into one.
module sw6_upsize #(parameter type TN = logic [7:0], parameter int RATIO = 4) (
  sw6_stream_if.dst narrow,
  sw6_stream_if.src wide
);
  localparam int NW = $bits(TN);
  typedef logic [RATIO-1:0][NW-1:0] tw_t;
  tw_t                     acc;
  logic [$clog2(RATIO)-1:0] n;
  var logic                 done;

  assign narrow.ready = !done || wide.ready;
  assign wide.valid   = done;
  type(acc)                 acc_seen;
  assign acc_seen     = acc;
  assign wide.data    = acc_seen;

  always_ff @(posedge narrow.clk or negedge narrow.rst_n)
    if (!narrow.rst_n) begin
      n    <= '0;
      done <= 1'b0;
    end else begin
      if (wide.valid && wide.ready) done <= 1'b0;
      if (narrow.valid && narrow.ready) begin
        acc[n] <= narrow.data;
        n <= (n == RATIO - 1 || narrow.last) ? '0 : n + 1'b1;
        if (n == RATIO - 1 || narrow.last) begin
          done <= 1'b1;
          wide.last <= narrow.last;
        end
      end
    end
endmodule

// Wide to narrow: one beat sent as RATIO slices.
module sw6_downsize #(parameter type TN = logic [7:0], parameter int RATIO = 4) (
  sw6_stream_if.dst wide,
  sw6_stream_if.src narrow
);
  localparam int NW = $bits(TN);
  logic [RATIO-1:0][NW-1:0]  slices;
  logic [$clog2(RATIO)-1:0]  n;
  logic                      busy;

  assign wide.ready   = !busy;
  assign narrow.valid = busy;
  assign narrow.data  = TN'(slices[n]);
  assign narrow.last  = busy && n == RATIO - 1;

  always_ff @(posedge wide.clk or negedge wide.rst_n)
    if (!wide.rst_n) begin
      busy <= 1'b0;
      n    <= '0;
    end else if (!busy && wide.valid) begin
      slices <= wide.data;
      busy   <= 1'b1;
      n      <= '0;
    end else if (busy && narrow.ready) begin
      n <= n + 1'b1;
      if (n == RATIO - 1) busy <= 1'b0;
    end
endmodule

module sw6_converter #(parameter int IN_W = 8, parameter int OUT_W = 32) (
  input  logic               clk,
  input  logic               rst_n,
  input  logic [IN_W-1:0]    in_data,
  input  logic               in_valid,
  output logic               in_ready,
  output logic [OUT_W-1:0]   out_data,
  output logic               out_valid,
  input  logic               out_ready
);
  typedef logic [IN_W-1:0]  tin_t;
  typedef logic [OUT_W-1:0] tout_t;
  sw6_stream_if #(.T(tin_t))  a (.clk, .rst_n);
  sw6_stream_if #(.T(tout_t)) b (.clk, .rst_n);
  sw6_stream_if #(.T(tout_t)) c (.clk, .rst_n);

  assign a.data   = in_data;
  assign a.valid  = in_valid;
  assign a.last   = 1'b0;
  assign in_ready = a.ready;

  if (OUT_W > IN_W) begin : g_up
    sw6_upsize #(.TN(tin_t), .RATIO(OUT_W / IN_W)) u_conv (.narrow(a), .wide(b));
  end else if (OUT_W < IN_W) begin : g_down
    sw6_downsize #(.TN(tout_t), .RATIO(IN_W / OUT_W)) u_conv (.wide(a), .narrow(b));
  end else begin : g_same
    assign b.data  = tout_t'(a.data);
    assign b.valid = a.valid;
    assign b.last  = a.last;
    assign a.ready = b.ready;
  end

  sw6_skid #(.T(tout_t)) u_skid (.up(b.dst), .down(c.src));

  assign out_data  = c.data;
  assign out_valid = c.valid;
  assign c.ready   = out_ready;
endmodule

module sw6_gearbox #(parameter int LANES = 3) (
  input  bit [7:0] lane_in [LANES],
  input  bit [7:0] extra,
  output bit [7:0] lane_out [LANES + 1],
  output bit [8*LANES-1:0] packed_out
);
  always_comb begin
    lane_out = {lane_in, extra};
    packed_out = {LANES{8'h00}};
    foreach (lane_in[i]) packed_out[8*i +: 8] = lane_in[i];
  end
endmodule

module sw6_top (
  input  logic        clk,
  input  logic        rst_n,
  input  logic [7:0]  d8,
  input  logic        v8,
  output logic        r8,
  output logic [31:0] d32,
  output logic        v32,
  input  logic        r32,
  output logic [7:0]  d8b,
  output logic        v8b
);
  logic [31:0] mid;
  logic        mid_v, mid_r;
  sw6_converter #(.IN_W(8), .OUT_W(32)) u_up (.clk, .rst_n, .in_data(d8), .in_valid(v8), .in_ready(r8),
                                              .out_data(mid), .out_valid(mid_v), .out_ready(mid_r));
  sw6_converter #(.IN_W(32), .OUT_W(8)) u_dn (.clk, .rst_n, .in_data(mid), .in_valid(mid_v), .in_ready(mid_r),
                                              .out_data(d8b), .out_valid(v8b), .out_ready(1'b1));
  assign d32 = mid;
  assign v32 = mid_v;
endmodule
