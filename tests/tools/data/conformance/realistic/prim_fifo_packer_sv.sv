// A synchronous FIFO and a bit packer in the style of security-chip primitive libraries: a
// utility package whose `vbits` function sizes vectors (a width of at least one even for a
// depth of one), a pass-through generate branch for a depth of zero, an explicit `unused`
// signal collecting inputs a configuration ignores, full/empty by a wrap bit, a packer that
// accumulates masked input words into a fixed-width output with `always_comb` loops over a
// double-width buffer, and parameters given as `parameter bit` and `parameter int unsigned`.
package pfu_util_pkg;
  // Width of a counter holding 0 .. value - 1, and at least 1.
  function automatic int unsigned vbits(input int unsigned value);
    return (value <= 1) ? 1 : $clog2(value);
  endfunction
endpackage

module pfu_fifo_sync #(
  parameter int unsigned Width       = 16,
  parameter bit          Pass        = 1'b1,   // pass through when empty and Depth is 0
  parameter int unsigned Depth       = 4,
  parameter bit          OutputZeroIfEmpty = 1'b1,
  localparam int unsigned DepthW     = pfu_util_pkg::vbits(Depth + 1)
) (
  input  logic              clk_i,
  input  logic              rst_ni,
  input  logic              clr_i,
  input  logic              wvalid_i,
  output logic              wready_o,
  input  logic [Width-1:0]  wdata_i,
  output logic              rvalid_o,
  input  logic              rready_i,
  output logic [Width-1:0]  rdata_o,
  output logic              full_o,
  output logic [DepthW-1:0] depth_o
);
  if (Depth == 0) begin : gen_passthru
    assign rvalid_o = Pass ? wvalid_i : 1'b0;
    assign wready_o = Pass ? rready_i : 1'b0;
    assign rdata_o  = Pass ? wdata_i : '0;
    assign full_o   = 1'b1;
    assign depth_o  = '0;
    // clk, reset and clear are not used without storage.
    logic unused_clr;
    assign unused_clr = ^{clk_i, rst_ni, clr_i};
  end else begin : gen_normal
    localparam int unsigned PtrW = pfu_util_pkg::vbits(Depth);
    logic [PtrW-1:0] wptr_q, rptr_q;
    logic            wwrap_q, rwrap_q;
    logic [Width-1:0] storage [Depth];
    logic            empty, wen, ren;

    assign empty    = wptr_q == rptr_q && wwrap_q == rwrap_q;
    assign full_o   = wptr_q == rptr_q && wwrap_q != rwrap_q;
    assign wready_o = !full_o;
    assign rvalid_o = !empty;
    assign wen      = wvalid_i && wready_o;
    assign ren      = rvalid_o && rready_i;

    always_comb begin
      if (full_o) depth_o = DepthW'(Depth);
      else if (wwrap_q == rwrap_q) depth_o = DepthW'(wptr_q) - DepthW'(rptr_q);
      else depth_o = DepthW'(Depth) - DepthW'(rptr_q) + DepthW'(wptr_q);
    end

    always_ff @(posedge clk_i or negedge rst_ni) begin
      if (!rst_ni) begin
        {wwrap_q, wptr_q} <= '0;
        {rwrap_q, rptr_q} <= '0;
      end else if (clr_i) begin
        {wwrap_q, wptr_q} <= '0;
        {rwrap_q, rptr_q} <= '0;
      end else begin
        if (wen) begin
          if (wptr_q == PtrW'(Depth - 1)) begin
            wptr_q  <= '0;
            wwrap_q <= ~wwrap_q;
          end else begin
            wptr_q <= wptr_q + 1'b1;
          end
        end
        if (ren) begin
          if (rptr_q == PtrW'(Depth - 1)) begin
            rptr_q  <= '0;
            rwrap_q <= ~rwrap_q;
          end else begin
            rptr_q <= rptr_q + 1'b1;
          end
        end
      end
    end

    always_ff @(posedge clk_i) if (wen) storage[wptr_q] <= wdata_i;

    if (OutputZeroIfEmpty) begin : gen_zero
      assign rdata_o = empty ? '0 : storage[rptr_q];
    end else begin : gen_raw
      assign rdata_o = storage[rptr_q];
    end
  end
endmodule

// Masked input words are packed densely: the bits whose mask is set are appended, and a full
// output word is offered as soon as enough bits have gathered.
module pfu_packer #(
  parameter int unsigned InW  = 32,
  parameter int unsigned OutW = 32
) (
  input  logic            clk_i,
  input  logic            rst_ni,
  input  logic            valid_i,
  input  logic [InW-1:0]  data_i,
  input  logic [InW-1:0]  mask_i,
  output logic            ready_o,
  output logic            valid_o,
  output logic [OutW-1:0] data_o,
  input  logic            ready_i,
  input  logic            flush_i,
  output logic            flush_done_o
);
  localparam int unsigned BufW = InW + OutW;
  localparam int unsigned PosW = $clog2(BufW + 1);

  logic [BufW-1:0] stored_q, stored_d;
  logic [PosW-1:0] pos_q, pos_d;
  logic [InW-1:0]  compact;
  logic [$clog2(InW+1)-1:0] in_count;
  logic            ack_in, ack_out, flush_q;

  // Gather the masked bits to the bottom of the word.
  always_comb begin
    compact  = '0;
    in_count = '0;
    for (int unsigned i = 0; i < InW; i++) begin
      if (mask_i[i]) begin
        compact[in_count] = data_i[i];
        in_count++;
      end
    end
  end

  assign valid_o = pos_q >= PosW'(OutW) || (flush_q && pos_q != '0);
  assign data_o  = stored_q[OutW-1:0];
  assign ack_out = valid_o && ready_i;
  assign ready_o = pos_q <= PosW'(OutW) && !flush_q;
  assign ack_in  = valid_i && ready_o;

  always_comb begin
    stored_d = stored_q;
    pos_d    = pos_q;
    if (ack_out) begin
      stored_d = stored_d >> OutW;
      pos_d    = (pos_d > PosW'(OutW)) ? pos_d - PosW'(OutW) : '0;
    end
    if (ack_in) begin
      for (int unsigned b = 0; b < InW; b++)
        if (b < in_count) stored_d[pos_d + b] = compact[b];
      pos_d = pos_d + PosW'(in_count);
    end
  end

  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      stored_q <= '0;
      pos_q    <= '0;
      flush_q  <= 1'b0;
    end else begin
      stored_q <= stored_d;
      pos_q    <= pos_d;
      if (flush_i) flush_q <= 1'b1;
      else if (flush_q && pos_d == '0) flush_q <= 1'b0;
    end
  end
  assign flush_done_o = flush_q && pos_q == '0;

`ifdef PFU_CHECKS
  initial begin
    assert (OutW <= BufW) else $fatal(1, "output wider than the buffer");
  end
  always_ff @(posedge clk_i) if (valid_o && !ready_i) assert property (@(posedge clk_i) $stable(data_o));
`endif
endmodule

module pfu_top (
  input  logic        clk_i,
  input  logic        rst_ni,
  input  logic        valid_i,
  input  logic [15:0] data_i,
  input  logic [15:0] mask_i,
  output logic        valid_o,
  output logic [7:0]  data_o,
  input  logic        ready_i
);
  logic pk_valid, pk_ready, pk_flush_done;
  logic [7:0] pk_data;
  logic [2:0] depth;
  logic full, unused_wready, unused_full0;
  logic [0:0] unused_depth0;
  logic [7:0] pass_data;
  logic pass_valid;

  pfu_packer #(.InW(16), .OutW(8)) u_pack (
    .clk_i, .rst_ni, .valid_i, .data_i, .mask_i, .ready_o(),
    .valid_o(pk_valid), .data_o(pk_data), .ready_i(pk_ready), .flush_i(1'b0), .flush_done_o(pk_flush_done));

  pfu_fifo_sync #(.Width(8), .Depth(4)) u_fifo (
    .clk_i, .rst_ni, .clr_i(1'b0),
    .wvalid_i(pk_valid), .wready_o(pk_ready), .wdata_i(pk_data),
    .rvalid_o(pass_valid), .rready_i(ready_i), .rdata_o(pass_data), .full_o(full), .depth_o(depth));

  pfu_fifo_sync #(.Width(8), .Depth(0)) u_wire (
    .clk_i, .rst_ni, .clr_i(1'b0),
    .wvalid_i(pass_valid), .wready_o(unused_wready), .wdata_i(pass_data),
    .rvalid_o(valid_o), .rready_i(ready_i), .rdata_o(data_o), .full_o(unused_full0), .depth_o(unused_depth0));
endmodule
