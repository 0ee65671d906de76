// A processor's memory-side interface in the style of large academic SystemVerilog cores: the
// configuration is an enum parameter indexing a package table of configuration structs; a
// macro inserts the derived localparams into the parameter port list; further macros declare
// the message structs from the widths and cast the flat ports to them; widths of the flat
// ports come from companion macros.
package bpx_common_pkg;
    typedef enum logic [2:0] {
        e_bpx_default_cfg = 3'd0,
        e_bpx_unicore_cfg = 3'd1,
        e_bpx_multicore_2_cfg = 3'd2,
        e_bpx_multicore_4_cfg = 3'd3
    } bpx_params_e;

    typedef struct packed {
        integer unsigned num_core;
        integer unsigned paddr_width;
        integer unsigned daddr_width;
        integer unsigned lce_assoc;
        integer unsigned lce_sets;
        integer unsigned block_width;
        integer unsigned fill_width;
        integer unsigned did_width;
    } bpx_proc_param_s;

    localparam bpx_proc_param_s bpx_default_cfg_p = '{
        num_core: 1, paddr_width: 40, daddr_width: 33, lce_assoc: 8, lce_sets: 64,
        block_width: 512, fill_width: 512, did_width: 3
    };

    // A variant: the default with fields replaced.
    function automatic bpx_proc_param_s cfg_with_cores(bpx_proc_param_s base, integer unsigned n);
        bpx_proc_param_s r = base;
        r.num_core = n;
        r.fill_width = (n > 1) ? 128 : base.fill_width;
        return r;
    endfunction

    localparam bpx_proc_param_s [3:0] all_cfgs_gp = {
        cfg_with_cores(bpx_default_cfg_p, 4),
        cfg_with_cores(bpx_default_cfg_p, 2),
        cfg_with_cores(bpx_default_cfg_p, 1),
        bpx_default_cfg_p
    };
endpackage

// The derived parameters, inserted into a parameter port list after the enum parameter.
`define bpx_declare_proc_params(bp_params_e_mp) \
    , localparam bpx_common_pkg::bpx_proc_param_s proc_param_lp = bpx_common_pkg::all_cfgs_gp[bp_params_e_mp] \
    , localparam num_core_p = proc_param_lp.num_core \
    , localparam paddr_width_p = proc_param_lp.paddr_width \
    , localparam lce_assoc_p = proc_param_lp.lce_assoc \
    , localparam lce_sets_p = proc_param_lp.lce_sets \
    , localparam block_width_p = proc_param_lp.block_width \
    , localparam fill_width_p = proc_param_lp.fill_width \
    , localparam did_width_p = proc_param_lp.did_width \
    , localparam core_id_width_p = (num_core_p > 1) ? $clog2(num_core_p) : 1 \
    , localparam lce_id_width_p = core_id_width_p + 1

`define bpx_bedrock_msg_header_width(addr_width_mp, did_width_mp, lce_id_width_mp) \
    (4 + 3 + (addr_width_mp) + (did_width_mp) + (lce_id_width_mp))

`define bpx_declare_bedrock_mem_if_widths(addr_width_mp, did_width_mp, lce_id_width_mp) \
    , localparam mem_header_width_lp = `bpx_bedrock_msg_header_width(addr_width_mp, did_width_mp, lce_id_width_mp)

`define bpx_declare_bedrock_mem_if(addr_width_mp, did_width_mp, lce_id_width_mp) \
    typedef enum logic [3:0] { \
        e_bpx_mem_rd = 4'b0000, e_bpx_mem_wr = 4'b0001, e_bpx_mem_uc_rd = 4'b0010, \
        e_bpx_mem_uc_wr = 4'b0011, e_bpx_mem_pre = 4'b0100, e_bpx_mem_amo = 4'b0101 \
    } bpx_mem_msg_e; \
    typedef struct packed { \
        logic [lce_id_width_mp-1:0] lce_id; \
        logic [did_width_mp-1:0] did; \
        logic [addr_width_mp-1:0] addr; \
        logic [2:0] size; \
        bpx_mem_msg_e msg_type; \
    } bpx_bedrock_mem_header_s

`define bpx_cast_i(struct_name_mp, port_mp) \
    struct_name_mp port_mp``_cast_i; \
    assign port_mp``_cast_i = port_mp``_i

`define bpx_cast_o(struct_name_mp, port_mp) \
    struct_name_mp port_mp``_cast_o; \
    assign port_mp``_o = port_mp``_cast_o

module bpx_mem_adapter
    import bpx_common_pkg::*;
#(parameter bpx_params_e bp_params_p = e_bpx_default_cfg
  `bpx_declare_proc_params(bp_params_p)
  `bpx_declare_bedrock_mem_if_widths(paddr_width_p, did_width_p, lce_id_width_p)
  , parameter buffer_els_p = 2
)
  (input                                  clk_i
   , input                                reset_i

   , input [mem_header_width_lp-1:0]      mem_cmd_header_i
   , input [fill_width_p-1:0]             mem_cmd_data_i
   , input                                mem_cmd_v_i
   , output logic                         mem_cmd_ready_and_o

   , output logic [mem_header_width_lp-1:0] mem_resp_header_o
   , output logic [fill_width_p-1:0]      mem_resp_data_o
   , output logic                         mem_resp_v_o
   , input                                mem_resp_ready_and_i

   , output logic [paddr_width_p-1:0]     dram_addr_o
   , output logic                         dram_we_o
   , output logic [core_id_width_p-1:0]   dram_core_o
   );

    `bpx_declare_bedrock_mem_if(paddr_width_p, did_width_p, lce_id_width_p);
    `bpx_cast_i(bpx_bedrock_mem_header_s, mem_cmd_header);
    `bpx_cast_o(bpx_bedrock_mem_header_s, mem_resp_header);

    logic [buffer_els_p-1:0] busy_r;
    logic [fill_width_p-1:0] data_r;
    bpx_bedrock_mem_header_s header_r;

    always_ff @(posedge clk_i) begin
        if (reset_i) begin
            busy_r <= '0;
            header_r <= '0;
        end else begin
            if (mem_cmd_v_i && mem_cmd_ready_and_o) begin
                busy_r <= {busy_r[buffer_els_p-2:0], 1'b1};
                header_r <= mem_cmd_header_cast_i;
                data_r <= mem_cmd_data_i;
            end else if (mem_resp_v_o && mem_resp_ready_and_i) begin
                busy_r <= busy_r >> 1;
            end
        end
    end

    assign mem_cmd_ready_and_o = ~busy_r[buffer_els_p-1];
    assign mem_resp_v_o = busy_r[0];
    assign mem_resp_data_o = (header_r.msg_type inside {e_bpx_mem_rd, e_bpx_mem_uc_rd}) ? data_r : '0;
    always_comb begin
        mem_resp_header_cast_o = header_r;
        mem_resp_header_cast_o.msg_type = (header_r.msg_type == e_bpx_mem_pre) ? e_bpx_mem_rd : header_r.msg_type;
    end
    assign dram_addr_o = mem_cmd_header_cast_i.addr;
    assign dram_we_o = mem_cmd_v_i && (mem_cmd_header_cast_i.msg_type inside {e_bpx_mem_wr, e_bpx_mem_uc_wr});
    assign dram_core_o = core_id_width_p'(mem_cmd_header_cast_i.lce_id >> 1);

    if (num_core_p > 1) begin : multicore
        initial $display("%m: %0d cores, %0d-bit fills", num_core_p, fill_width_p);
    end
endmodule

// Two adapters of different configurations side by side.
module bpx_mem_pair
    import bpx_common_pkg::*;
  (input clk_i
   , input reset_i
   , input [`bpx_bedrock_msg_header_width(40, 3, 1)-1:0] hdr_i
   , input [511:0] data_i
   , input v_i
   , output logic [39:0] addr0_o
   , output logic [39:0] addr1_o
   , output logic [1:0] core1_o
   );
    bpx_mem_adapter u_uni (
        .clk_i, .reset_i, .mem_cmd_header_i(hdr_i), .mem_cmd_data_i(data_i), .mem_cmd_v_i(v_i),
        .mem_cmd_ready_and_o(), .mem_resp_header_o(), .mem_resp_data_o(), .mem_resp_v_o(),
        .mem_resp_ready_and_i(1'b1), .dram_addr_o(addr0_o), .dram_we_o(), .dram_core_o()
    );
    bpx_mem_adapter #(.bp_params_p(e_bpx_multicore_4_cfg), .buffer_els_p(4)) u_quad (
        .clk_i, .reset_i, .mem_cmd_header_i({hdr_i, 2'b00}), .mem_cmd_data_i(data_i[127:0]),
        .mem_cmd_v_i(v_i), .mem_cmd_ready_and_o(), .mem_resp_header_o(), .mem_resp_data_o(),
        .mem_resp_v_o(), .mem_resp_ready_and_i(1'b1), .dram_addr_o(addr1_o), .dram_we_o(),
        .dram_core_o(core1_o)
    );
endmodule
