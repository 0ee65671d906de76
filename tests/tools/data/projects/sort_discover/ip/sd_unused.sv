// Nothing needs it: never read.
module sd_unused; not valid text here endmodule
