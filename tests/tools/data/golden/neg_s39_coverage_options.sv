// hdlx2: -m sv2017 --var-usage
// The options that fix the coverage model (per_instance, get_inst_coverage, auto_bin_max,
// detect_overlap; strobe and merge_instances of type_option) are set in the covergroup
// declaration; the others may be set through an instance.
module s39_coverage_options_clean;
  logic clk;
  logic [1:0] a;
  covergroup cg @(posedge clk);
    option.per_instance = 1;
    type_option.merge_instances = 1;
    cp: coverpoint a { option.auto_bin_max = 4; }
  endgroup
  cg c = new;
  initial begin
    c.option.weight = 2;
    c.option.comment = "main";
    c.cp.option.weight = 3;
  end
endmodule
module neg_s39_coverage_options;
  logic clk;
  logic [1:0] a;
  covergroup cg @(posedge clk);
    cp: coverpoint a;
  endgroup
  cg c = new;
  initial begin
    c.option.per_instance = 1;
    c.option.detect_overlap = 1;
    cg::type_option.strobe = 1;
  end
endmodule
