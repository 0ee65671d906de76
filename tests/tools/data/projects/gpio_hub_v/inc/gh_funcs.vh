// Functions included into each module body that needs them; such a header has no guard,
// since every module that includes it declares its own copy.
function [31:0] gh_mask;
  input integer width;
  gh_mask = (width >= 32) ? 32'hffff_ffff : ((32'd1 << width) - 32'd1);
endfunction
