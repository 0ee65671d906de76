// mode: v95
// Verilog 1995 behavioural code: memories indexed in loops, integer and time variables,
// tasks with inputs and outputs called hierarchically, named events, disable of a named
// block, casex, repeat, forever left by disable, and $display with %m.
module lg95_mem_ev (clk);
  input clk;
  reg [7:0] mem [0:15];
  reg [7:0] data;
  integer i;
  time stamp;
  event loaded;
  task load;
    input [3:0] addr;
    input [7:0] value;
    begin
      mem[addr] = value;
      -> loaded;
    end
  endtask
  initial begin : init_blk
    for (i = 0; i < 16; i = i + 1) load(i, i * 2);
    stamp = $time;
    repeat (2) @(posedge clk);
    forever begin : spin
      @(posedge clk) data = mem[data[3:0]];
      casex (data)
        8'b1xxx_xxxx: disable init_blk;
        8'b01xx_xxxx: data = 8'h00;
        default: data = data + 1;
      endcase
    end
  end
  always @(loaded) $display("%m loaded at %t", $time);
endmodule
module lg95_mem_top;
  reg clk;
  lg95_mem_ev m (clk);
  initial begin
    clk = 0;
    m.load(4'd3, 8'hff);
  end
  always #5 clk = ~clk;
endmodule
