library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.enc_pkg.all;

entity decoder_top is
  generic (ENTRIES : positive := 20);
  port (code : in std_logic_vector(2 downto 0); addr : in unsigned(4 downto 0);
        alu : out std_logic; nxt : out std_logic_vector(2 downto 0); m : out unsigned(4 downto 0));
end entity;

architecture rtl of decoder_top is
  signal a : boolean;
  signal op : opcode_t;
  signal lb : std_logic;
begin
  u : entity work.decoder generic map (DEPTH => ENTRIES)
    port map (code => code, op => op, is_alu => a, nxt => nxt, addr => addr, mirror => m, lowbit => lb);
  alu <= '1' when a else '0';
end architecture;
