// Bus-functional memory model: a sparse word store in an associative array indexed by address,
// preloaded from a hex image through a staging array read with $readmemh, byte-enable writes,
// a read latency and a dump of the touched words at the end of simulation.
module kr_sparse_ram_bfm #(
  parameter int    AW        = 32,
  parameter int    DW        = 32,
  parameter int    LATENCY   = 2,
  parameter string IMAGE     = "",
  parameter int    IMAGE_LEN = 256
) (
  input  logic            clk,
  input  logic            req,
  input  logic            we,
  input  logic [AW-1:0]   addr,
  input  logic [DW/8-1:0] be,
  input  logic [DW-1:0]   wdata,
  output logic            rvalid,
  output logic [DW-1:0]   rdata
);
  typedef logic [AW-1:0] addr_t;
  typedef logic [DW-1:0] word_t;
  localparam int BYTES = DW / 8;
  localparam int SHIFT = $clog2(BYTES);

  word_t store [addr_t];
  word_t image [IMAGE_LEN];
  int unsigned writes, reads, misses;

  word_t pipe_data  [LATENCY];
  logic  pipe_valid [LATENCY];

  function automatic word_t peek(addr_t a);
    addr_t idx = a >> SHIFT;
    if (store.exists(idx)) return store[idx];
    misses++;
    return {DW{1'b0}};
  endfunction

  task automatic poke(addr_t a, word_t d, logic [BYTES-1:0] mask);
    addr_t idx = a >> SHIFT;
    word_t cur = store.exists(idx) ? store[idx] : '0;
    for (int b = 0; b < BYTES; b++)
      if (mask[b]) cur[b*8 +: 8] = d[b*8 +: 8];
    store[idx] = cur;
  endtask

  initial begin
    writes = 0;
    reads  = 0;
    misses = 0;
    if (IMAGE != "") begin
      foreach (image[i]) image[i] = 'x;
      $readmemh(IMAGE, image);
      foreach (image[i])
        if (!$isunknown(image[i])) store[addr_t'(i)] = image[i];
      $display("%m: %0d words loaded from %s", store.num(), IMAGE);
    end
  end

  always @(posedge clk) begin
    pipe_valid[0] <= req && !we;
    pipe_data[0]  <= (req && !we) ? peek(addr) : 'x;
    if (req && we) begin
      poke(addr, wdata, be);
      writes++;
    end
    if (req && !we) reads++;
    for (int s = 1; s < LATENCY; s++) begin
      pipe_valid[s] <= pipe_valid[s - 1];
      pipe_data[s]  <= pipe_data[s - 1];
    end
  end

  assign rvalid = pipe_valid[LATENCY - 1];
  assign rdata  = pipe_data[LATENCY - 1];

  final begin
    addr_t a;
    $display("%m: %0d reads, %0d writes, %0d reads of unwritten words", reads, writes, misses);
    if (store.first(a))
      do $display("  [%h] = %h", a << SHIFT, store[a]);
      while (store.next(a));
  end
endmodule

module kr_sparse_ram_bench;
  logic        clk = 0, req = 0, we = 0, rvalid;
  logic [31:0] addr, wdata, rdata;
  logic [3:0]  be;

  kr_sparse_ram_bfm #(.LATENCY(3)) u_mem (.*);

  always #4 clk = !clk;

  initial begin
    @(negedge clk);
    {req, we, addr, be, wdata} = {1'b1, 1'b1, 32'h8000_0010, 4'b0011, 32'hcafe_f00d};
    @(negedge clk);
    {we, be} = {1'b0, 4'b1111};
    @(negedge clk);
    req = 0;
    wait (rvalid);
    if (rdata !== 32'h0000_f00d) $error("read back %h", rdata);
    $finish;
  end
endmodule
