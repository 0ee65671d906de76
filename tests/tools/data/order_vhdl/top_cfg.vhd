configuration top_cfg of top is
  for rtl
  end for;
end configuration;
