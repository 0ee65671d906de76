// A descriptor-fetching engine written for a synthesis flow of the early 2000s: a one-hot
// state register decoded with a reverse case on 1'b1 under synthesis pragmas, state bit
// indices as parameters, attributes on operators to steer the mapping of multipliers and
// multiplexers, attributes on statements, and encoding hints in comments.
module oh_dma_engine (
  clk, rst_n, start, desc_base, mem_rdata, mem_rvalid, mem_ready,
  mem_addr, mem_req, mem_we, mem_wdata, busy, done, err
);
  parameter AW = 24;
  parameter DW = 32;
  parameter MAXLEN = 16;

  // State bit positions of the one-hot register.
  parameter S_IDLE  = 0,
            S_FETCH = 1,
            S_WAITD = 2,
            S_READ  = 3,
            S_WAITR = 4,
            S_WRITE = 5,
            S_NEXT  = 6,
            S_ERROR = 7;
  parameter NS = 8;

  input           clk, rst_n, start;
  input  [AW-1:0] desc_base;
  input  [DW-1:0] mem_rdata;
  input           mem_rvalid, mem_ready;
  output [AW-1:0] mem_addr;
  output          mem_req, mem_we;
  output [DW-1:0] mem_wdata;
  output          busy, done, err;

  reg [NS-1:0] state /* synthesis syn_encoding = "onehot" */;
  reg [NS-1:0] next;
  reg [AW-1:0] desc_ptr, src, dst;
  reg [7:0]    len, left;
  reg [DW-1:0] buffer;
  reg [AW-1:0] mem_addr;
  reg          mem_req, mem_we;
  reg          done_q;
  reg [1:0]    word;
  wire         last_word = (word == 2'd3);
  wire [15:0]  stride;

  // The stride is len times the element size; keep the multiplier out of DSP blocks.
  assign stride = len * (* mult_style = "lut" *) 8'd4;

  always @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      state <= {{(NS-1){1'b0}}, 1'b1};
    end else begin
      state <= next;
    end

  always @(state or start or mem_ready or mem_rvalid or last_word or left or len or mem_rdata) begin
    next = {NS{1'b0}};
    (* parallel_case *)
    case (1'b1) // synopsys parallel_case full_case
      state[S_IDLE]:  if (start) next[S_FETCH] = 1'b1; else next[S_IDLE] = 1'b1;
      state[S_FETCH]: if (mem_ready) next[S_WAITD] = 1'b1; else next[S_FETCH] = 1'b1;
      state[S_WAITD]:
        if (mem_rvalid && last_word) next[(len == 8'd0 || len > MAXLEN) ? S_ERROR : S_READ] = 1'b1;
        else next[S_WAITD] = 1'b1;
      state[S_READ]:  if (mem_ready) next[S_WAITR] = 1'b1; else next[S_READ] = 1'b1;
      state[S_WAITR]: if (mem_rvalid) next[S_WRITE] = 1'b1; else next[S_WAITR] = 1'b1;
      state[S_WRITE]:
        if (mem_ready) begin
          if (left == 8'd1) next[S_NEXT] = 1'b1;
          else next[S_READ] = 1'b1;
        end else next[S_WRITE] = 1'b1;
      state[S_NEXT]:  if (mem_rdata[0]) next[S_IDLE] = 1'b1; else next[S_FETCH] = 1'b1;
      state[S_ERROR]: next[S_ERROR] = 1'b1;
    endcase
  end

  always @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      desc_ptr <= {AW{1'b0}};
      {src, dst} <= {2*AW{1'b0}};
      len <= 8'd0;
      left <= 8'd0;
      word <= 2'd0;
      buffer <= {DW{1'b0}};
      done_q <= 1'b0;
    end else begin
      done_q <= 1'b0;
      if (state[S_IDLE] && start) desc_ptr <= desc_base;
      if (state[S_WAITD] && mem_rvalid) begin
        word <= word + 2'd1;
        (* parallel_case *)
        case (word) // synopsys parallel_case
          2'd0: src <= mem_rdata[AW-1:0];
          2'd1: dst <= mem_rdata[AW-1:0];
          2'd2: begin
            len <= mem_rdata[7:0];
            left <= mem_rdata[7:0];
          end
          2'd3: desc_ptr <= mem_rdata[AW-1:0];
        endcase
      end
      if (state[S_WAITR] && mem_rvalid) buffer <= mem_rdata;
      if (state[S_WRITE] && mem_ready) begin
        left <= left - 8'd1;
        src <= src + 24'd4;
        dst <= dst + 24'd4;
      end
      (* done_pulse *) if (state[S_NEXT] && mem_rdata[0]) done_q <= 1'b1;
    end

  // Address and request outputs as a multiplexer kept as one block.
  always @(state or desc_ptr or word or src or dst) begin
    mem_req = state[S_FETCH] | state[S_READ] | state[S_WRITE] | state[S_WAITD];
    mem_we = state[S_WRITE];
    mem_addr = state[S_WRITE] ? (* mux_style = "pmux" *) dst :
               (state[S_READ] ? src : desc_ptr + {word, 2'b00});
  end

  assign mem_wdata = buffer;
  assign busy = ~state[S_IDLE];
  assign done = done_q;
  assign err = state[S_ERROR];

  // synopsys translate_off
  always @(posedge clk)
    if (rst_n && (state & (state - 1'b1)) != {NS{1'b0}})
      $display("%m: state register %b is not one-hot", state);
  // synopsys translate_on
endmodule

module oh_dma_wrap (input clk, input rst_n, input go, output idle, output fault);
  wire [23:0] addr;
  wire req, we, busy, done;
  wire [31:0] wdata;
  reg  [31:0] rdata;
  reg         rvalid;
  (* keep = "true" *) wire [15:0] dbg_stride;
  oh_dma_engine #(.AW(24), .DW(32), .MAXLEN(8)) u_eng (
    .clk(clk), .rst_n(rst_n), .start(go), .desc_base(24'h001000), .mem_rdata(rdata),
    .mem_rvalid(rvalid), .mem_ready(1'b1), .mem_addr(addr), .mem_req(req), .mem_we(we),
    .mem_wdata(wdata), .busy(busy), .done(done), .err(fault));
  assign dbg_stride = u_eng.stride;
  always @(posedge clk) begin
    rvalid <= req & ~we;
    rdata <= {8'h00, addr ^ 24'h5a5a5a};
  end
  assign idle = ~busy;
endmodule
