// Package layering as large SystemVerilog code bases grow it: a base package of widths and
// helper functions, a types package importing it and re-exporting chosen names with
// export pkg::name, a configuration package deriving parameters from both, a module that
// wildcard-imports two packages declaring the same name and settles it with an explicit
// import, a local declaration hiding a wildcard-visible name, package functions in parameter
// defaults and port widths, and package-qualified enum labels and typedefs in a generate case.
package pc_base_pkg;
    localparam int unsigned ADDR_W = 32;
    localparam int unsigned DATA_W = 64;
    localparam int unsigned ID_W   = 6;
    typedef logic [ADDR_W-1:0] addr_t;
    typedef logic [DATA_W-1:0] data_t;

    function automatic int unsigned bytes_of(int unsigned bits);
        return (bits + 7) / 8;
    endfunction

    function automatic int unsigned idx_w(int unsigned n);
        return n > 1 ? $clog2(n) : 1;
    endfunction

    // A name the protocol package also declares.
    localparam int unsigned MAX_BURST = 16;
endpackage

package pc_types_pkg;
    import pc_base_pkg::*;
    export pc_base_pkg::addr_t;
    export pc_base_pkg::data_t;
    export pc_base_pkg::bytes_of;

    typedef logic [bytes_of(DATA_W)-1:0] strb_t;
    typedef logic [ID_W-1:0] id_t;

    typedef enum logic [1:0] { KIND_READ, KIND_WRITE, KIND_ATOMIC, KIND_FLUSH } kind_e;

    typedef struct packed {
        kind_e kind;
        id_t   id;
        addr_t addr;
        data_t data;
        strb_t strb;
    } req_t;
endpackage

package pc_proto_pkg;
    localparam int unsigned MAX_BURST = 8;
    localparam int unsigned MAX_OUTSTANDING = 4;
    typedef enum logic [1:0] { RESP_OK, RESP_EXOK, RESP_SLVERR, RESP_DECERR } resp_e;
endpackage

package pc_cfg_pkg;
    import pc_base_pkg::idx_w;
    import pc_types_pkg::*;

    localparam int unsigned NUM_PORTS = 5;
    localparam int unsigned PORT_W = idx_w(NUM_PORTS);
    localparam addr_t       PORT_BASE [NUM_PORTS] = '{
        32'h0000_0000, 32'h1000_0000, 32'h2000_0000, 32'h4000_0000, 32'h8000_0000
    };

    function automatic logic [PORT_W-1:0] port_of(addr_t a);
        for (int i = NUM_PORTS - 1; i >= 0; i--)
            if (a >= PORT_BASE[i]) return PORT_W'(i);
        return '0;
    endfunction
endpackage

module pc_router
    import pc_types_pkg::*;
    import pc_cfg_pkg::*;
#(
    parameter int unsigned DEPTH = pc_base_pkg::MAX_BURST,
    parameter int unsigned CW = pc_base_pkg::idx_w(DEPTH + 1)
) (
    input  logic                 clk,
    input  logic                 rst_n,
    input  req_t                 req,
    input  logic                 req_valid,
    output logic [PORT_W-1:0]    port,
    output logic [CW-1:0]        fill,
    output logic [bytes_of($bits(data_t))-1:0] strb_ones
);
    // Both packages declare MAX_BURST; naming it here picks the protocol's.
    import pc_base_pkg::*;
    import pc_proto_pkg::*;
    import pc_proto_pkg::MAX_BURST;

    // A local name hides the wildcard-visible one of the same name.
    localparam int unsigned DATA_W = 32;

    logic [$clog2(MAX_BURST+1)-1:0] burst_cnt;
    resp_e                          last_resp;
    data_t                          wide;
    logic [DATA_W-1:0]              narrow;

    assign port = port_of(req.addr);
    assign strb_ones = req.strb;
    assign narrow = wide[DATA_W-1:0];

    always_ff @(posedge clk or negedge rst_n)
        if (!rst_n) begin
            burst_cnt <= '0;
            fill <= '0;
            last_resp <= RESP_OK;
            wide <= '0;
        end else if (req_valid) begin
            burst_cnt <= burst_cnt == MAX_BURST ? '0 : burst_cnt + 1'b1;
            fill <= fill == CW'(DEPTH) ? fill : fill + 1'b1;
            last_resp <= req.kind == KIND_ATOMIC ? RESP_EXOK : pc_proto_pkg::RESP_OK;
            wide <= req.data;
        end

    initial begin
        assert (MAX_BURST == 8);
        assert (pc_base_pkg::MAX_BURST == 16);
        assert (DATA_W == 32 && pc_base_pkg::DATA_W == 64);
        assert ($bits(narrow) == 32 && $bits(wide) == 64);
    end
endmodule

module pc_top
    import pc_types_pkg::*;
(
    input  logic        clk,
    input  logic        rst_n,
    input  addr_t       addr,
    input  kind_e       kind,
    output logic [2:0]  port,
    output logic [4:0]  fill
);
    req_t r;
    logic [7:0] so;
    always_comb begin
        r = '0;
        r.addr = addr;
        r.kind = kind;
        r.strb = '1;
    end

    pc_router #(.DEPTH(pc_proto_pkg::MAX_OUTSTANDING * 4)) u_rt (
        .clk, .rst_n, .req(r), .req_valid(1'b1), .port, .fill, .strb_ones(so)
    );

    // The kind of the request picks a checker through package-qualified labels.
    for (genvar k = 0; k < 4; k++) begin : g_kind
        case (pc_types_pkg::kind_e'(k))
            pc_types_pkg::KIND_READ:  begin : g_chk logic seen; always_ff @(posedge clk) seen <= kind == KIND_READ; end
            pc_types_pkg::KIND_WRITE: begin : g_chk logic seen; always_ff @(posedge clk) seen <= kind == KIND_WRITE; end
            default:                  begin : g_chk logic seen; assign seen = 1'b0; end
        endcase
    end
endmodule
