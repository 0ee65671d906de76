// A system whose configuration is an unpacked struct parameter (unpacked arrays of bases and
// widths, a string name) rewritten by package functions, with an address decoder generated
// from it, per-port interfaces in nested generate loops, and a debug view that reads into the
// generated blocks by hierarchical name: signals, an instance-array element, an interface
// function and a function of a generated instance; one generated instance gets a defparam.
package usc_cfg_pkg;
    typedef struct {
        int unsigned NrRegions;
        int unsigned Widths [4];
        logic [63:0] Bases [4];
        logic [63:0] Sizes [4];
        string       Name;
        bit          Trace;
    } soc_cfg_t;

    localparam soc_cfg_t Default = '{
        NrRegions: 2,
        Widths: '{8, 16, 24, 32},
        Bases: '{64'h0000_0000, 64'h1000_0000, 64'h2000_0000, 64'h8000_0000},
        Sizes: '{64'h1000, 64'h10_0000, 64'h1000, 64'h4000_0000},
        Name: "soc",
        Trace: 1'b0
    };

    function automatic soc_cfg_t with_regions(soc_cfg_t c, int unsigned n);
        soc_cfg_t r = c;
        r.NrRegions = n;
        r.Name = {c.Name, "_wide"};
        return r;
    endfunction
endpackage

interface usc_port_if #(parameter int unsigned W = 8) (input logic clk);
    logic [W-1:0] data;
    logic         valid;
    function automatic logic [W-1:0] peek();
        return valid ? data : '0;
    endfunction
    modport src (output data, valid);
    modport dst (input data, valid, import peek);
endinterface

module usc_decoder #(parameter usc_cfg_pkg::soc_cfg_t Cfg = usc_cfg_pkg::Default) (
    input  logic [63:0]                 addr_i,
    output logic [Cfg.NrRegions-1:0]    hit_o,
    output logic [Cfg.Widths[1]-1:0]    offset_o
);
    for (genvar i = 0; i < Cfg.NrRegions; i++) begin : g_region
        assign hit_o[i] = (addr_i >= Cfg.Bases[i]) && (addr_i < Cfg.Bases[i] + Cfg.Sizes[i]);
    end
    assign offset_o = Cfg.Widths[1]'(addr_i);
    if (Cfg.Trace) begin : g_trace
        initial $display("%s: %0d regions", Cfg.Name, Cfg.NrRegions);
    end
endmodule

module usc_lane #(parameter int unsigned Gain = 1) (
    input  logic       clk,
    input  logic [7:0] d,
    output logic [7:0] q
);
    logic [7:0] acc;
    function automatic logic [7:0] scaled(input logic [7:0] v);
        return v * 8'(Gain);
    endfunction
    always_ff @(posedge clk) acc <= scaled(d);
    assign q = acc;
endmodule

module usc_soc (
    input  logic        clk,
    input  logic [63:0] addr,
    input  logic [7:0]  d,
    output logic [3:0]  hit_wide,
    output logic [1:0]  hit_narrow,
    output logic [15:0] off_wide,
    output logic [15:0] off_narrow,
    output logic [7:0]  probe_a,
    output logic [7:0]  probe_b,
    output logic [7:0]  probe_c,
    output logic [7:0]  probe_d,
    output logic [7:0]  probe_e
);
    usc_decoder #(.Cfg(usc_cfg_pkg::with_regions(usc_cfg_pkg::Default, 4))) u_dec_wide (
        .addr_i(addr), .hit_o(hit_wide), .offset_o(off_wide)
    );
    usc_decoder u_dec_narrow (.addr_i(addr), .hit_o(hit_narrow), .offset_o(off_narrow));

    for (genvar p = 0; p < 3; p++) begin : g_port
        usc_port_if #(.W(8)) bus (.clk);
        for (genvar l = 0; l < 2; l++) begin : g_lane
            logic [7:0] tap;
            usc_lane #(.Gain(p + l + 1)) u_lane (.clk, .d(d ^ 8'(p)), .q(tap));
        end
        assign bus.data = g_lane[1].tap;
        assign bus.valid = |hit_wide;
        usc_lane u_spare [1:0] (.clk, .d, .q());
    end
    defparam g_port[2].g_lane[0].u_lane.Gain = 7;

    // The debug view, entirely by hierarchical names into the generated blocks.
    assign probe_a = g_port[2].g_lane[1].u_lane.acc;
    assign probe_b = g_port[0].bus.peek();
    assign probe_c = usc_soc.g_port[1].g_lane[0].tap;
    assign probe_d = g_port[1].u_spare[0].acc;
    assign probe_e = g_port[0].g_lane[0].u_lane.scaled(d);
endmodule
