// Rules of the register block's bus, bound into every instance of the block. Its ports take
// the block's own names.
module v48_bus_props #(parameter int MAX_LAT = 4) (
  input logic        clk,
  input logic        rst_n,
  input logic        req,
  input logic        gnt,
  input logic        we,
  input logic [7:0]  addr,
  input logic        rvalid,
  input logic        err,
  input logic        irq,
  input logic        pending
);
  default clocking pc @(posedge clk);
  endclocking

  default disable iff (!rst_n);

  sequence s_read_req;
    req && gnt && !we;
  endsequence

  sequence s_answer(int unsigned lat);
    ##[1:MAX_LAT] rvalid;
  endsequence

  // The first answer after a read, nothing before it but the wait.
  property p_read_once;
    s_read_req |-> first_match(s_answer(MAX_LAT)) ##1 !rvalid;
  endproperty

  // While a read is pending no new grant comes.
  property p_no_grant_while_pending;
    $rose(pending) |-> !gnt throughout (pending [*1:$] ##1 !pending);
  endproperty

  // An error flags only a write, one cycle after its request.
  property p_err_after_write;
    $rose(err) |-> $past(req && we);
  endproperty

  // A granted request drops or repeats: the address changes only on a new grant.
  property p_addr_changes_on_grant(logic [7:0] a);
    $changed(a) && req |-> gnt or $past(!req);
  endproperty

  // Two reads: the answers come in request order, each within the other's window.
  sequence s_two_reads;
    s_read_req ##1 s_read_req;
  endsequence

  property p_answers_within;
    s_two_reads |-> (rvalid [->2]) within (1'b1 [*1:$]);
  endproperty

  // A read and its answer overlap a quiet error line.
  property p_quiet_err;
    s_read_req |-> (##[1:MAX_LAT] rvalid) intersect (!err [*1:MAX_LAT]);
  endproperty

  a_read_once: assert property (p_read_once);
  a_no_grant: assert property (p_no_grant_while_pending);
  a_err: assert property (p_err_after_write) else $warning("error without a write");
  a_addr: assert property (p_addr_changes_on_grant(addr));
  a_within: assert property (p_answers_within);
  a_quiet: assert property (p_quiet_err);
  m_req_known: assume property (!$isunknown(req));
  c_irq_rise: cover property ($rose(irq, @(posedge clk)) ##[1:$] $fell(irq));
  c_burst: cover property (req [*3] ##1 !req ##1 req);
  c_triggered: cover property (s_read_req.triggered ##1 $stable(addr, @(posedge clk)));
endmodule

bind v48_regs_dut v48_bus_props #(.MAX_LAT(4)) u_props (
  .clk(bus.clk), .rst_n(bus.rst_n), .req(bus.req), .gnt(bus.gnt), .we(bus.we), .addr(bus.addr),
  .rvalid(bus.rvalid), .err(bus.err), .irq(irq), .pending(pending));
