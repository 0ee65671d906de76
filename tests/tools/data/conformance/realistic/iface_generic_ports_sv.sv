// Interfaces as generic ports and arrays: a parameterised request/response interface with
// modports importing tasks and functions, a module taking a generic 'interface' port, arrays of
// interface instances passed whole and by element, and modport selection at the connection.
interface igp_req_if #(parameter int AW = 16, parameter int DW = 32) (input logic clk);
  logic          req;
  logic          gnt;
  logic          we;
  logic [AW-1:0] addr;
  logic [DW-1:0] wdata;
  logic [DW-1:0] rdata;
  logic          rvalid;

  function automatic logic busy();
    return req && !gnt;
  endfunction

  task automatic issue(input logic [AW-1:0] a, input logic w, input logic [DW-1:0] d);
    req   <= 1'b1;
    addr  <= a;
    we    <= w;
    wdata <= d;
    @(posedge clk);
    while (!gnt) @(posedge clk);
    req <= 1'b0;
  endtask

  modport initiator (output req, we, addr, wdata, input gnt, rdata, rvalid, clk,
                     import issue, import busy);
  modport target    (input req, we, addr, wdata, clk, output gnt, rdata, rvalid,
                     import function logic busy());
  modport observe   (input req, gnt, we, addr, wdata, rdata, rvalid, clk);
endinterface

// A register target: any interface with the target's signals fits its generic port.
module igp_reg_target #(parameter int AW = 16, parameter int DW = 32, parameter logic [AW-1:0] BASE = '0)

  (interface bus, input logic rst_n);
  logic [DW-1:0] regs [4];
  wire  hit = bus.addr[AW-1:4] == BASE[AW-1:4];

  always_ff @(posedge bus.clk or negedge rst_n) begin
    if (!rst_n) begin
      bus.gnt    <= 1'b0;
      bus.rvalid <= 1'b0;
      foreach (regs[i]) regs[i] <= '0;
    end else begin
      bus.gnt    <= bus.req && hit && !bus.gnt;
      bus.rvalid <= bus.req && hit && !bus.we && !bus.gnt;
      if (bus.req && hit && bus.we && !bus.gnt) regs[bus.addr[3:2]] <= bus.wdata;
      bus.rdata  <= regs[bus.addr[3:2]];
    end
  end
endmodule

// A target taking a generic port restricted to a modport name.
module igp_rom_target #(parameter int DW = 32) (interface.target port);
  always_ff @(posedge port.clk) begin
    port.gnt    <= port.req && !port.gnt;
    port.rvalid <= port.req && !port.we && !port.gnt;
    port.rdata  <= DW'(32'hC0DE_0000 | port.addr);
  end
endmodule

module igp_monitor #(parameter int N = 3) (igp_req_if.observe taps [N]);
  int unsigned writes [N];
  for (genvar i = 0; i < N; i++) begin : g_tap
    always @(posedge taps[i].clk)
      if (taps[i].req && taps[i].gnt && taps[i].we) writes[i]++;
  end
endmodule

module igp_mux_initiator #(parameter int N = 3) (
  igp_req_if.initiator ports [N],
  input logic [$clog2(N)-1:0] sel,
  input logic go,
  input logic [15:0] a
);
  for (genvar i = 0; i < N; i++) begin : g_drive
    always_comb begin
      ports[i].req   = go && (sel == i);
      ports[i].we    = 1'b1;
      ports[i].addr  = a;
      ports[i].wdata = 32'(i) << 8;
    end
  end
endmodule

module igp_top (input logic clk, input logic rst_n, input logic [1:0] sel, input logic go, input logic [15:0] a);
  igp_req_if #(.AW(16), .DW(32)) bus [3] (.clk(clk));
  igp_req_if #(.AW(16), .DW(32)) rom_bus (.clk(clk));

  igp_mux_initiator #(.N(3)) u_init (.ports(bus), .sel, .go, .a);
  igp_reg_target #(.BASE(16'h0000)) u_t0 (.bus(bus[0]), .rst_n);
  igp_reg_target #(.BASE(16'h0010)) u_t1 (.bus(bus[1].target), .rst_n);
  igp_rom_target u_t2 (.port(bus[2]));
  igp_monitor #(.N(3)) u_mon (.taps(bus));

  igp_rom_target u_rom (.port(rom_bus));

  initial begin
    rom_bus.req = 1'b0;
    repeat (2) @(posedge clk);
    rom_bus.issue(16'h0040, 1'b0, '0);
    if (rom_bus.busy()) $display("still busy");
  end
endmodule
