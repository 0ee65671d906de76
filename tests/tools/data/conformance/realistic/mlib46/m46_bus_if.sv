// The request/response bus the library's functional model drives: a clocking block for the
// driver and one for the monitor, and protocol assertions that report through the hooks.
interface m46_bus_if #(parameter int AW = 16, parameter int DW = 32) (input logic clk, input logic rst_n);
  import mlib46_hooks_pkg::*;

  logic          req;
  logic          gnt;
  logic          we;
  logic [AW-1:0] addr;
  logic [DW-1:0] wdata;
  logic [DW-1:0] rdata;
  logic          rvalid;
  logic [3:0]    tag;

  clocking drv_cb @(posedge clk);
    default input #1step output #1;
    output req, we, addr, wdata, tag;
    input gnt, rdata, rvalid;
  endclocking

  clocking mon_cb @(posedge clk);
    default input #1step;
    input req, gnt, we, addr, wdata, rdata, rvalid, tag;
  endclocking

  default clocking drv_cb;

  modport drv_mp (clocking drv_cb, input clk, input rst_n);
  modport mon_mp (clocking mon_cb, input clk, input rst_n);

  // A request stays up with stable address and tag until it is granted.
  property p_req_held;
    @(posedge clk) disable iff (!rst_n) req && !gnt |=> req && $stable(addr) && $stable(tag);
  endproperty

  // A read is answered within eight cycles of its grant.
  property p_read_answered(int max_wait);
    @(posedge clk) disable iff (!rst_n) req && gnt && !we |-> ##[1:max_wait] rvalid;
  endproperty

  a_req_held: assert property (p_req_held)
    else m46_hooks::fail(M46H_PROTOCOL, $sformatf("%m"), "request dropped before grant");

  a_read_answered: assert property (p_read_answered(8))
    $info("read answered at %0t", $time);
  else
    m46_hooks::fail(M46H_TIMEOUT, $sformatf("%m"), "read not answered in 8 cycles");

  c_back_to_back: cover property (@(posedge clk) req && gnt ##1 req && gnt);

  // No response without an outstanding read.
  int unsigned outstanding;
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) outstanding <= 0;
    else outstanding <= outstanding + (req && gnt && !we) - rvalid;

  always @(posedge clk)
    if (rst_n && rvalid && outstanding == 0)
      m46_hooks::fail(M46H_DATA, $sformatf("%m"), "response with no read outstanding");

  function automatic bit idle();
    return !req && !rvalid;
  endfunction

  // Holds the request low for n cycles of the driver clock.
  task automatic idle_cycles(int n);
    drv_cb.req <= 0;
    ##(n);
    ##1;
  endtask

  task automatic wait_cycles(int n);
    repeat (n) @(posedge clk);
  endtask
endinterface
