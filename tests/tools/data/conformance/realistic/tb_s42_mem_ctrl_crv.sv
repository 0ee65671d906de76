// Constrained-random stimulus for a memory controller: a layered configuration with soft
// defaults and disabled constraints, command classes over a parameterised base with an
// interface-class reporter, a randsequence command script, randcase error injection, class
// covergroups sampled with arguments and a coverage-driven loop.
package smx_pkg;
  typedef enum bit [2:0] { SMX_RD, SMX_WR, SMX_RMW, SMX_REFRESH, SMX_PRECHARGE } smx_op_e;

  interface class smx_reporter;
    pure virtual function string report_line();
  endclass

  class smx_cfg;
    rand int unsigned banks;
    rand int unsigned rows;
    rand bit ecc;
    rand int unsigned refresh_interval;
    constraint c_banks { banks inside {2, 4, 8}; }
    constraint c_rows { rows inside {[256:4096]}; rows % 256 == 0; }
    constraint c_defaults { soft ecc == 1; soft refresh_interval == 780; }
    constraint c_refresh { refresh_interval inside {[100:2000]}; }
  endclass

  virtual class smx_item #(int AW = 16) implements smx_reporter;
    rand bit [AW-1:0] addr;
    rand smx_op_e op;
    int unsigned serial;
    static int unsigned made;
    function new(); serial = made++; endfunction
    pure virtual function int unsigned cost();
    virtual function string report_line();
      return $sformatf("%0d %s @%0h cost %0d", serial, op.name(), addr, cost());
    endfunction
  endclass

  class smx_cmd extends smx_item #(20);
    rand bit [2:0] bank;
    rand bit [7:0] burst;
    rand bit [7:0] payload [];
    smx_cfg cfg;
    constraint c_bank { bank < cfg.banks; }
    constraint c_burst { burst inside {1, 2, 4, 8}; payload.size() == (op == SMX_WR ? burst : 0); }
    constraint c_order { solve op before burst; solve burst before payload; }
    constraint c_refresh_quiet { op == SMX_REFRESH -> addr == 0 && bank == 0; }
    constraint c_payload { foreach (payload[i]) payload[i] != 8'hff; payload.sum() with (int'(item)) < 2000; }
    function new(smx_cfg cfg);
      super.new();
      this.cfg = cfg;
    endfunction
    virtual function int unsigned cost();
      case (op)
        SMX_RD, SMX_WR : return burst;
        SMX_RMW : return 2 * burst + 1;
        default : return 10;
      endcase
    endfunction
  endclass

  class smx_coverage;
    covergroup cg_cmd with function sample(smx_op_e op, bit [2:0] bank, bit [7:0] burst);
      option.per_instance = 1;
      option.goal = 90;
      cp_op : coverpoint op { bins ops[] = {SMX_RD, SMX_WR, SMX_RMW}; bins maint = {SMX_REFRESH, SMX_PRECHARGE}; }
      cp_bank : coverpoint bank;
      cp_burst : coverpoint burst { bins sizes[] = {1, 2, 4, 8}; illegal_bins odd = {3, 5, 6, 7}; }
      cp_seq : coverpoint op { bins rd_after_wr = (SMX_WR => SMX_RD); bins rmw_runs = (SMX_RMW [*2:3]); }
      x_op_burst : cross cp_op, cp_burst { ignore_bins maint = binsof(cp_op.maint); }
    endgroup
    function new(); cg_cmd = new; endfunction
  endclass
endpackage

module tb_s42_mem_ctrl_crv;
  import smx_pkg::*;

  smx_cfg cfg;
  smx_cmd cmd;
  smx_coverage cov;
  smx_reporter rep;
  smx_cmd history [$];
  int unsigned injected, issued;
  int unsigned seed_val;
  logic clk = 0;
  always #2 clk = ~clk;

  function automatic void issue(smx_cmd c);
    history.push_back(c);
    cov.cg_cmd.sample(c.op, c.bank, c.burst);
    issued++;
  endfunction

  task automatic make_cmd(smx_op_e op, bit constrained = 1);
    cmd = new(cfg);
    if (!constrained) cmd.c_payload.constraint_mode(0);
    if (!cmd.randomize() with { this.op == local::op; }) $error("cmd randomize");
    issue(cmd);
    @(posedge clk);
  endtask

  task automatic inject_error();
    randcase
      3 : begin
        cmd = new(cfg);
        cmd.bank.rand_mode(0);
        cmd.bank = 3'd7;
        cmd.c_bank.constraint_mode(0);
        void'(cmd.randomize());
        injected++;
      end
      1 : begin
        cmd = new(cfg);
        void'(cmd.randomize() with { op == SMX_RMW; burst == 8; });
        cmd.payload = new[2] (cmd.payload);
        injected++;
      end
      (issued > 10 ? 2 : 0) : void'(std::randomize(seed_val) with { seed_val inside {[1:100]}; });
    endcase
  endtask

  task automatic script(int unsigned rounds);
    repeat (rounds)
      randsequence (session)
        session : open work close;
        open : { make_cmd(SMX_PRECHARGE); } | { make_cmd(SMX_REFRESH); } := 2;
        work : repeat ($urandom_range(4, 1)) step;
        step : read := 3 | write := 3 | rmw := 1 | oops := 1;
        read : { make_cmd(SMX_RD); };
        write : { make_cmd(SMX_WR); } read_back;
        read_back : if (cfg.ecc) read else nothing;
        nothing : { };
        rmw : rand join (0.0) read write;
        oops : { inject_error(); };
        close : case (history.size() % 2) 0 : shut; default : nothing; endcase;
        shut : { make_cmd(SMX_PRECHARGE); };
      endsequence
  endtask

  initial begin
    cfg = new;
    if (!cfg.randomize() with { banks == 4; }) $fatal(1, "cfg");
    cfg.c_defaults.constraint_mode(0);
    if (!cfg.randomize() with { ecc == 0; refresh_interval < 500; }) $fatal(1, "cfg 2");
    cov = new;
    while (cov.cg_cmd.get_inst_coverage() < 90.0 && issued < 2000) script(5);
    foreach (history[i]) begin
      rep = history[i];
      if (i < 4) $display("%s", rep.report_line());
    end
    $display("issued %0d injected %0d made %0d", issued, injected, smx_item#(20)::made);
    $finish;
  end
endmodule
