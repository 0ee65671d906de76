library ieee;
use ieee.std_logic_1164.all;

entity pipe is
    generic (W : positive := 8);
    port (clk, en : in std_logic; d : in std_logic_vector(W - 1 downto 0); q : out std_logic_vector(W - 1 downto 0));
end entity;

architecture blocks of pipe is
    component reg_cell
        generic (W : positive := 4; RST : std_logic_vector := "0000");
        port (clk, en : in std_logic; d : in std_logic_vector(W - 1 downto 0); q : out std_logic_vector(W - 1 downto 0));
    end component;
    signal mid : std_logic_vector(W - 1 downto 0);
begin
    stage_a : block
        generic (BW : positive);
        generic map (BW => W);
        port (ci, ei : in std_logic; di : in std_logic_vector(BW - 1 downto 0); qo : out std_logic_vector(BW - 1 downto 0));
        port map (ci => clk, ei => en, di => d, qo => mid);
    begin
        r : reg_cell generic map (W => BW, RST => (BW - 1 downto 0 => '0')) port map (clk => ci, en => ei, d => di, q => qo);
    end block;

    stage_b : block (en = '1')
        signal held : std_logic_vector(W - 1 downto 0);
    begin
        held <= guarded mid;
        g : for i in 0 to 1 generate
            r : reg_cell generic map (W => W / 2, RST => (W / 2 - 1 downto 0 => '1'))
                port map (clk => clk, en => en, d => held(i * (W / 2) + W / 2 - 1 downto i * (W / 2)),
                          q => q(i * (W / 2) + W / 2 - 1 downto i * (W / 2)));
        end generate;
    end block;
end architecture;
