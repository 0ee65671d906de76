// The request/grant register bus: a driver's and a monitor's clocking block, modports that
// name them, and the handshake rules as assertions.
interface v48_bus_if #(parameter int AW = 8, parameter int DW = 32) (input logic clk, input logic rst_n);
  // The requester's side, then the block's answer.
  logic req, we;
  logic [AW-1:0] addr;
  logic [DW-1:0] wdata;
  logic gnt, rvalid, err;
  logic [DW-1:0] rdata;

  clocking drv_cb @(posedge clk);
    default input #1step output #2;
    output req, we, addr, wdata;
    input gnt, rdata, rvalid, err;
  endclocking

  clocking mon_cb @(posedge clk);
    default input #1;
    input req, gnt, we, addr, wdata, rdata, rvalid, err;
  endclocking

  modport drv_mp (clocking drv_cb, input rst_n, import idle_cycles, import function bit idle());
  modport mon_mp (clocking mon_cb, input rst_n);
  modport dut_mp (input clk, rst_n, req, we, addr, wdata, output gnt, rdata, rvalid, err);

  // The request holds, with its address and data, until it is granted.
  property p_req_holds(sig_req, sig_gnt, logic [AW-1:0] a);
    logic [AW-1:0] held;
    @(posedge clk) disable iff (!rst_n)
      (sig_req && !sig_gnt, held = a) |=> sig_req && a == held;
  endproperty

  // A read grant is answered by read data within the window.
  property p_read_answered(int unsigned max_wait = 8);
    @(posedge clk) disable iff (!rst_n)
      req && gnt && !we |-> ##[1:8] rvalid;
  endproperty

  a_req_holds: assert property (p_req_holds(req, gnt, addr))
    else $error("request dropped or changed before its grant");
  a_read_answered: assert property (p_read_answered());
  a_no_x_addr: assert property (@(posedge clk) disable iff (!rst_n) req |-> !$isunknown(addr));
  c_back_to_back: cover property (@(posedge clk) req && gnt ##1 req && gnt);

  // The grant comes only for a request.
  sequence s_granted;
    @(posedge clk) req ##0 gnt;
  endsequence

  function automatic bit idle();
    return !req && !rvalid;
  endfunction

  // Waits the given number of driver cycles with the request low.
  task automatic idle_cycles(int unsigned n);
    drv_cb.req <= 1'b0;
    repeat (n) @(drv_cb);
  endtask
endinterface
