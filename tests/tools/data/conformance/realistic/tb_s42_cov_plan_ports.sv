// The functional coverage plan of a four-port switch: a covergroup in the interface sampled
// on a clocking event, a class covergroup with constructor arguments and per-instance names,
// transition and wildcard bins, crosses restricted by select expressions and by a set
// function, coverage queried per instance and per type, and the run stopped at its goal.
interface ibx_port_if (input logic clk);
  logic        valid;
  logic [1:0]  dest;
  logic [2:0]  prio;
  logic [7:0]  len;
  logic        err;

  covergroup cg_port @(posedge clk iff valid);
    option.per_instance = 1;
    cp_dest : coverpoint dest;
    cp_prio : coverpoint prio {
      bins low = {[0:2]};
      bins mid = {[3:5]};
      bins high[] = {6, 7};
    }
    cp_len : coverpoint len {
      bins tiny = {[1:4]};
      bins short_len[4] = {[5:64]};
      bins jumbo = {[65:$]};
      illegal_bins zero = {0};
    }
    cp_err : coverpoint err;
    x_dest_prio : cross cp_dest, cp_prio;
  endgroup
  cg_port cov = new();
endinterface

package ibx_cov_pkg;
  typedef struct packed { bit [1:0] src; bit [1:0] dest; bit [2:0] prio; } ibx_route_t;

  class ibx_route_cov;
    string label;
    int unsigned hot_port;

    covergroup cg_route (int unsigned hot, string nm) with function sample(ibx_route_t r, bit dropped);
      option.name = nm;
      option.per_instance = 1;
      option.at_least = 2;
      type_option.merge_instances = 1;
      cp_src : coverpoint r.src;
      cp_dest : coverpoint r.dest {
        bins hot = {hot};
        bins cold[] = {[0:3]} with (item != hot);
      }
      cp_prio : coverpoint r.prio {
        wildcard bins odd = {3'b??1};
        wildcard bins even = {3'b??0};
        bins climb = (0 => 1 => 2), (5 => 6 => 7);
        bins steady = (7 [*3]);
      }
      cp_drop : coverpoint dropped { bins kept = {0}; bins lost = {1}; }
      x_route : cross cp_src, cp_dest {
        function CrossQueueType diagonal();
          for (int i = 0; i < 4; i++) diagonal.push_back('{i, i});
        endfunction
        ignore_bins self = diagonal();
        bins to_hot = binsof(cp_dest.hot);
      }
      x_loss : cross cp_prio, cp_drop {
        illegal_bins hi_lost = binsof(cp_prio.odd) && binsof(cp_drop.lost) with (cp_prio > 5);
        bins low_lost = binsof(cp_drop.lost) && !binsof(cp_prio) intersect {[4:7]};
      }
    endgroup

    function new(string label, int unsigned hot);
      this.label = label;
      hot_port = hot;
      cg_route = new(hot, label);
      cg_route.set_inst_name({label, "_route"});
    endfunction

    function void observe(ibx_route_t r, bit dropped);
      cg_route.sample(r, dropped);
    endfunction

    function real percent();
      return cg_route.get_inst_coverage();
    endfunction
  endclass
endpackage

module tb_s42_cov_plan_ports;
  import ibx_cov_pkg::*;
  logic clk = 0;
  always #1 clk = ~clk;

  ibx_port_if ports [4] (clk);
  ibx_route_cov route_cov [2];
  ibx_route_t r;
  int unsigned covered, total, rounds;
  real type_cov;

  task automatic drive_port(int p);
    @(negedge clk);
    ports[0].valid <= $urandom_range(1);
    ports[0].dest <= $urandom;
    ports[0].prio <= $urandom;
    ports[0].len <= $urandom_range(200, 1);
    ports[0].err <= ($urandom % 16) == 0;
  endtask

  initial begin
    route_cov[0] = new("north", 1);
    route_cov[1] = new("south", 2);
    while (rounds < 5000) begin
      rounds++;
      drive_port(0);
      if (!std::randomize(r) with { r.src != r.dest; }) $error("route");
      route_cov[rounds % 2].observe(r, $urandom % 8 == 0);
      if (rounds % 100 == 0) begin
        type_cov = ibx_route_cov::cg_route::get_coverage();
        void'(route_cov[0].cg_route.get_coverage(covered, total));
        $display("%0d: type %0.1f north %0d/%0d south %0.1f port0 %0.1f", rounds, type_cov, covered, total,
                 route_cov[1].percent(), ports[0].cov.get_inst_coverage());
        if (route_cov[0].percent() >= 95.0 && route_cov[1].percent() >= 95.0) break;
      end
    end
    route_cov[0].cg_route.stop();
    ports[0].cov.x_dest_prio.option.weight = 0;
    $finish;
  end
endmodule
